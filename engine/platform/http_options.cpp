/*
 * Builds transfer options from the settings; maxBodyBytes keeps its default, and the plain-http
 * choice comes through UrlPolicy so both read it alike.
 */
#include "engine/platform/http_options.h"

#include "engine/platform/settings.h"
#include "engine/platform/url_policy.h"

namespace engine {

HttpOptions HttpOptions::FromSettings(const Settings& settings) {
  HttpOptions options;
  options.caFile = settings.GetString("http.ca_file");
  options.verifyPeer = settings.GetBool("http.verify_peer", true);
  options.allowPlainHttp = UrlPolicy::FromSettings(settings).allowPlainHttp;
  return options;
}

}  // namespace engine
