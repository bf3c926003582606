#pragma once
// The one rule for the addresses the app fetches from (the level document, the tracking
// check): https, and file:// for the documents that ship with the game. Plain http is
// refused unless the setting "http.allow_plain_http" is on, for a local test server.
#include <string>
#include <string_view>

namespace engine {

class Settings;

struct UrlPolicy {
  bool allowPlainHttp = false;

  static UrlPolicy FromSettings(const Settings& settings);
  // Empty when the address may be fetched, else the reason, for the log.
  std::string Refusal(std::string_view url) const;
  // The schemes a transfer may use, as libcurl's list ("https,file").
  const char* Schemes() const { return allowPlainHttp ? "http,https,file" : "https,file"; }
};

}  // namespace engine
