#pragma once
// Opens web addresses in the user's browser.
#include <string_view>

namespace engine {

class UrlOpener {
 public:
  // Headless runs only log the address ("open url: …") instead of starting a browser.
  explicit UrlOpener(bool headless) : headless_(headless) {}

  // True when the address is an http or https URL without spaces or control characters.
  static bool IsWebAddress(std::string_view url);
  // Hands a web address to xdg-open as a single argument, with no shell involved;
  // anything else is refused with a warning. Returns whether the opener was started.
  bool Open(std::string_view url) const;

 private:
  bool headless_;
};

}  // namespace engine
