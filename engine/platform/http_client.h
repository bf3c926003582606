#pragma once
// HTTPS (and file://) GET requests that run off the main thread.
#include <future>
#include <memory>
#include <string>

#include "engine/platform/http_options.h"
#include "engine/platform/http_request.h"

namespace engine {

class HttpClient {
 public:
  explicit HttpClient(HttpOptions options = {});

  // Starts a GET of the address and returns at once; poll the request's IsDone() each
  // frame. A time-out of 0 or less waits as long as the transfer takes.
  std::unique_ptr<HttpRequest> Get(const std::string& url, int timeoutSeconds) const;

  // Starts the network stack's one-time set-up (the TLS library, its certificates) on a
  // worker, so the first client does not pay for it in a frame; that client waits for it if
  // it is still under way. Keep the future until the app ends.
  static std::future<void> PrepareAhead();

  // The options every request of this client uses.
  const HttpOptions& options() const { return options_; }

 private:
  HttpOptions options_;
};

}  // namespace engine
