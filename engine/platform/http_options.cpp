#include "engine/platform/http_options.h"

#include "engine/platform/settings.h"

namespace engine {

HttpOptions HttpOptions::FromSettings(const Settings& settings) {
  HttpOptions options;
  options.caFile = settings.GetString("http.ca_file");
  options.verifyPeer = settings.GetBool("http.verify_peer", true);
  return options;
}

}  // namespace engine
