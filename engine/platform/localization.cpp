/*
 * Picks one of the shipped languages and loads text tables in it. SelectFrom passes the setting
 * and the system's language through ChooseLocale, and SetSelectedLocale stores the result and
 * tells the listeners. GetTable reads and parses the table's file on each call, so a table fetched
 * earlier keeps its old language after a change.
 */
#include "engine/platform/localization.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_language.h"

namespace engine {
namespace {

bool IsAvailable(std::string_view locale) {
  const auto& locales = Localization::AvailableLocales();
  return std::find(locales.begin(), locales.end(), locale) != locales.end();
}

// The whole message is the key, so each distinct text is logged once per process.
void WarnOnce(const std::string& what) {
  static std::set<std::string> warned;
  if (warned.insert(what).second) Log::Warning(what);
}

}  // namespace

Localization& Localization::Instance() {
  static Localization localization;
  return localization;
}

const std::vector<std::string>& Localization::AvailableLocales() {
  static const std::vector<std::string> locales{"en", "ja"};
  return locales;
}

// With the setting "fr" and the system at "ja" this warns and gives "ja"; an empty setting or
// "system" gets there without a warning.
std::string Localization::ChooseLocale(std::string_view setting, std::string_view systemIso) {
  if (IsAvailable(setting)) return std::string(setting);
  if (!setting.empty() && setting != "system")
    WarnOnce("localization: no texts in \"" + std::string(setting) + "\"; the system's language is used");
  return IsAvailable(systemIso) ? std::string(systemIso) : std::string(kFallbackLocale);
}

void Localization::SelectFrom(const Settings& settings) {
  SetSelectedLocale(ChooseLocale(settings.GetString("localization.language"), SystemLanguage::Current().iso));
}

void Localization::SetSelectedLocale(std::string_view locale) {
  if (!IsAvailable(locale)) {
    WarnOnce("localization: no texts in \"" + std::string(locale) + "\"; the language stays " + selected_);
    return;
  }
  if (locale == selected_) return;
  selected_ = std::string(locale);
  Log::Info("localization: language " + selected_);
  // Invoked after selected_ has changed, so a listener that calls GetTable gets the new language.
  selectedLocaleChanged.Invoke(selected_);
}

StringTable Localization::GetTable(std::string_view table) const {
  const std::string file = "texts/" + std::string(table) + ".json";
  const auto text = Resources::Instance().LoadText(file);
  // Parsing with exceptions off turns malformed JSON into a discarded value, which is no object; a
  // file that did not load gives null, so both end in the empty table below.
  const auto document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  const auto language = document.is_object() ? document.find(selected_) : document.end();
  if (!document.is_object() || language == document.end() || !language->is_object()) {
    WarnOnce("localization: " + file + " has no texts in \"" + selected_ + "\"");
    return StringTable(selected_, {});
  }
  std::map<std::string, std::string, std::less<>> entries;
  // Entries that are not strings are left out of the table.
  for (const auto& [key, value] : language->items())
    if (value.is_string()) entries[key] = value.get<std::string>();
  return StringTable(selected_, std::move(entries));
}

}  // namespace engine
