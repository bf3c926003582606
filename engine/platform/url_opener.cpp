/*
 * Vets an address before the browser gets it. The scheme and character check comes first in
 * headless runs too, so a refused address gives the same warning and false there as on a desktop.
 */
#include "engine/platform/url_opener.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/browser_launch.h"

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char wanted, char given) { return std::tolower(static_cast<unsigned char>(given)) == wanted; });
}

}  // namespace

bool UrlOpener::IsWebAddress(std::string_view url) {
  if (!StartsWithNoCase(url, "https://") && !StartsWithNoCase(url, "http://")) return false;
  return std::none_of(url.begin(), url.end(),
                      [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; });
}

bool UrlOpener::Open(std::string_view url) const {
  if (!IsWebAddress(url)) {
    Log::Warning("open url: refused \"" + std::string(url) + "\" (not an http or https address)");
    return false;
  }
  if (headless_) {
    Log::Info("open url: " + std::string(url));
    return true;
  }
  return LaunchBrowser(std::string(url));
}

}  // namespace engine
