/*
 * Judges an address by its scheme alone, comparing in lower case; plain http is the one case that
 * hangs on a setting, copied when the policy is made.
 */
#include "engine/platform/url_policy.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/settings.h"

namespace engine {

UrlPolicy UrlPolicy::FromSettings(const Settings& settings) {
  return {.allowPlainHttp = settings.GetBool("http.allow_plain_http", false)};
}

std::string UrlPolicy::Refusal(std::string_view url) const {
  const size_t end = url.find("://");
  // Without "://" the substring has length 0, so "example" ends at "names no scheme", just as
  // "://x" does.
  std::string scheme(url.substr(0, end == std::string_view::npos ? 0 : end));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme == "https" || scheme == "file" || (scheme == "http" && allowPlainHttp)) return {};
  if (scheme == "http") return "plain http is refused (only for local testing, with http.allow_plain_http)";
  return scheme.empty() ? "the address names no scheme" : "the scheme \"" + scheme + "\" is refused";
}

}  // namespace engine
