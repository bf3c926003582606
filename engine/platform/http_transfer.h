#pragma once
// One blocking GET through libcurl; called on a request's worker thread.
#include <atomic>
#include <string>

#include "engine/platform/http_options.h"
#include "engine/platform/http_result.h"

namespace engine {

// Prepares libcurl for use by many threads; call once before the first transfer.
void InitHttpTransfers();
// Fetches the address (http, https or file) and sorts the outcome into an HttpError.
HttpResult PerformHttpGet(const std::string& url, int timeoutSeconds, const HttpOptions& options,
                          const std::atomic<bool>& cancelled);

}  // namespace engine
