#include "engine/platform/fetch_http_request.h"
#include "engine/platform/http_client.h"

namespace engine {

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) {}

std::unique_ptr<HttpRequest> HttpClient::Get(const std::string& url, int timeoutSeconds) const {
  return std::make_unique<FetchHttpRequest>(url, timeoutSeconds, options_);
}

}  // namespace engine
