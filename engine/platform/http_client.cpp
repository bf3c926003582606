/*
 * Wraps the blocking libcurl GET in a callable and hands it to a request object to run. The
 * constructor and PrepareAhead share one set-up that takes effect once, whichever comes first.
 */
#include "engine/platform/http_client.h"

#include "engine/platform/http_transfer.h"
#include "engine/platform/threaded_http_request.h"

namespace engine {

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) { InitHttpTransfers(); }

std::future<void> HttpClient::PrepareAhead() { return std::async(std::launch::async, InitHttpTransfers); }

std::unique_ptr<HttpRequest> HttpClient::Get(const std::string& url, int timeoutSeconds) const {
  // The lambda copies the address and options, so it does not depend on this client staying alive.
  return std::make_unique<ThreadedHttpRequest>(
      [url, timeoutSeconds, options = options_](const std::atomic<bool>& cancelled) {
        return PerformHttpGet(url, timeoutSeconds, options, cancelled);
      });
}

}  // namespace engine
