#include "engine/platform/fetch_http_request.h"
#include "engine/platform/http_client.h"

namespace engine {

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) {}

// The browser's fetch needs no set-up of its own.
std::future<void> HttpClient::PrepareAhead() {
  std::promise<void> done;
  done.set_value();
  return done.get_future();
}

std::unique_ptr<HttpRequest> HttpClient::Get(const std::string& url, int timeoutSeconds) const {
  return std::make_unique<FetchHttpRequest>(url, timeoutSeconds, options_);
}

}  // namespace engine
