#pragma once
// The player's language as the system's locale names it.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SystemLanguage {
  std::string name;  // "English", "Japanese" … or "Unknown"
  std::string iso;   // the two-letter ISO 639-1 code, lower case ("en", "ja")

  // From a POSIX locale name such as "ja_JP.UTF-8" or "en_US@euro"; "C", "POSIX"
  // and an empty name count as English.
  static SystemLanguage FromLocale(std::string_view locale);
  // From the environment: LC_ALL, then LC_MESSAGES, then LANG, the first one set;
  // while pinned, the pinned locale's language whatever the environment says.
  static SystemLanguage Current();
  // Makes Current() read locale from now on (repeatable runs); nothing unpins.
  static void Pin(std::optional<std::string> locale);
};

}  // namespace engine
