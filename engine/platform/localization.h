#pragma once
// The game's texts in the languages it ships, by table and key, and the selected
// language with an event when it changes. A table is one file of the assets,
// "texts/<table>.json", holding one object of texts per language code:
//   {"en": {"notification_1": "Title\\nMessage", ...}, "ja": {...}}
// The language is the setting "localization.language" when it names a shipped one,
// else the system's (LANG), else English.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/platform/string_table.h"

namespace engine {

class Settings;

class Localization {
 public:
  static constexpr std::string_view kFallbackLocale = "en";

  static Localization& Instance();
  // The language codes the game ships texts in.
  static const std::vector<std::string>& AvailableLocales();
  // The shipped language to use for a setting and the system's language code.
  static std::string ChooseLocale(std::string_view setting, std::string_view systemIso);

  // Chooses the language again from the settings and the system, as at start.
  void SelectFrom(const Settings& settings);
  const std::string& SelectedLocale() const { return selected_; }
  // Selects a shipped language; a change calls the listeners of selectedLocaleChanged.
  void SetSelectedLocale(std::string_view locale);

  // A table in the selected language; a missing or damaged file or language gives an
  // empty table and a warning (once per table and language).
  StringTable GetTable(std::string_view table) const;

  Event<const std::string&> selectedLocaleChanged;

 private:
  std::string selected_{kFallbackLocale};
};

}  // namespace engine
