/*
 * Works out a language's English name and code from a locale text. Current uses the pinned locale
 * if there is one, else the first of three environment variables that is not empty, and hands it
 * to FromLocale. The pin is shared by the whole process, so Pin has to run before the calls to
 * Current it is meant to affect.
 */
#include "engine/platform/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace engine {
namespace {

struct KnownLanguage {
  std::string_view iso;
  std::string_view name;
};

constexpr KnownLanguage kLanguages[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},    {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},   {"fi", "Finnish"},    {"fr", "French"},    {"he", "Hebrew"},
    {"hi", "Hindi"},      {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},
    {"ko", "Korean"},     {"nb", "Norwegian"}, {"nl", "Dutch"},      {"no", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},   {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// The language part of "ll_CC.codeset@modifier", lower-cased.
std::string LanguagePart(std::string_view locale) {
  // Without a separator, end is npos and the whole text is taken: "pt_BR.UTF-8" gives "pt" and
  // "de" stays "de".
  const size_t end = locale.find_first_of("_.@");
  std::string part(locale.substr(0, end));
  std::transform(part.begin(), part.end(), part.begin(), [](unsigned char c) { return std::tolower(c); });
  return part;
}

std::optional<std::string>& PinnedLocale() {
  static std::optional<std::string> locale;
  return locale;
}

}  // namespace

SystemLanguage SystemLanguage::FromLocale(std::string_view locale) {
  const std::string iso = LanguagePart(locale);
  // "C" and "POSIX" name no language, and "C.UTF-8" arrives here as "c"; like an empty locale they
  // count as English.
  if (iso.empty() || iso == "c" || iso == "posix") return {"English", "en"};
  const auto known = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                  [&](const KnownLanguage& language) { return language.iso == iso; });
  if (known == std::end(kLanguages)) return {"Unknown", iso};
  // The code stays as the locale gave it: "nb_NO" gives Norwegian with "nb", not "no".
  return {std::string(known->name), iso};
}

SystemLanguage SystemLanguage::Current() {
  if (PinnedLocale()) return FromLocale(*PinnedLocale());
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return FromLocale(value);
  }
  return FromLocale("");
}

// Passing nothing lifts the pin, while an empty text is still a pin and means English.
void SystemLanguage::Pin(std::optional<std::string> locale) { PinnedLocale() = std::move(locale); }

}  // namespace engine
