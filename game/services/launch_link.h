#pragma once
// The link the app was opened with, as the platform hands it over: on the desktop,
// the --launch-url of the command line. The query comes back percent-decoded, as the
// phone's platform gives it; a malformed escape is kept as it stands.
#include <string>
#include <string_view>

namespace washday::services {

class LaunchLink {
 public:
  explicit LaunchLink(std::string url = {}) : url_(std::move(url)) {}

  // The query part of the link (between "?" and "#"), decoded; empty without one.
  std::string GetUrlParameter() const;
  const std::string& url() const { return url_; }

  static std::string PercentDecode(std::string_view text);

 private:
  std::string url_;
};

}  // namespace washday::services
