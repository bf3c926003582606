/*
 * Extracts the query from the app's launch link and undoes its percent escapes.
 */
#include "game/services/launch_link.h"

#include <optional>

namespace washday::services {
namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

std::string LaunchLink::PercentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // An escape needs two characters after the "%", so a trailing "%4" is copied literally.
    const auto high = i + 2 < text.size() && text[i] == '%' ? HexDigit(text[i + 1]) : std::nullopt;
    const auto low = high ? HexDigit(text[i + 2]) : std::nullopt;
    if (high && low) {
      // "%41" gives 4 * 16 + 1 = 65, the letter A.
      decoded.push_back(static_cast<char>(*high * 16 + *low));
      i += 2;
    } else {
      decoded.push_back(text[i]);
    }
  }
  return decoded;
}

std::string LaunchLink::GetUrlParameter() const {
  // The fragment is cut first, so a "?" behind the "#" starts no query; without a "#", npos keeps
  // the whole link.
  const std::string_view beforeFragment = std::string_view(url_).substr(0, url_.find('#'));
  const size_t question = beforeFragment.find('?');
  if (question == std::string_view::npos) return {};
  return PercentDecode(beforeFragment.substr(question + 1));
}

}  // namespace washday::services
