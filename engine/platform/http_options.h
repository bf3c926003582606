#pragma once
// How HTTPS transfers check the server and bound the reply.
#include <cstddef>
#include <string>

namespace engine {

class Settings;

struct HttpOptions {
  std::string caFile;               // a CA bundle to trust instead of the system's; empty: the system's
  bool verifyPeer = true;           // check the server's certificate and name
  size_t maxBodyBytes = 64u << 20;  // a longer reply fails rather than filling memory
  bool allowPlainHttp = false;      // see UrlPolicy

  // From "http.ca_file", "http.verify_peer" and "http.allow_plain_http".
  static HttpOptions FromSettings(const Settings& settings);
};

}  // namespace engine
