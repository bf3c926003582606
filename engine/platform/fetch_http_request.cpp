/*
 * Runs one GET through the browser and turns its outcome into an HttpResult. The constructor
 * either refuses the address, which finishes the request on the spot, or starts a fetch that
 * carries a pointer to the request. One of the two static callbacks later brings that pointer back
 * to Finish, which classifies the reply, marks the request done and closes the fetch. Destroying
 * the request earlier detaches it from the fetch first.
 */
#include "engine/platform/fetch_http_request.h"

#include <emscripten/fetch.h>

#include <cstring>

#include "engine/platform/url_policy.h"

namespace engine {
namespace {

// Addresses of the page's own origin have no scheme; local files cannot be fetched here.
std::string Refusal(const std::string& url, const HttpOptions& options) {
  if (url.find("://") == std::string::npos) return {};
  if (url.rfind("file:", 0) == 0) return "local files cannot be read in the browser";
  return UrlPolicy{options.allowPlainHttp}.Refusal(url);
}

HttpResult Classify(const emscripten_fetch_t& fetch, bool transferred, size_t maxBodyBytes) {
  const long status = fetch.status;
  HttpResult result{HttpError::None, status, "", ""};
  if (!transferred && status == 0) {
    result.error = HttpError::NoConnection;
    // Tested before the transfer flag, because the browser's fetch reports an HTTP error through
    // the error callback: a 404 comes with transferred false and must still become HttpStatus, not
    // Other.
    result.errorText = "no answer from the server";
  } else if (status >= 400) {
    result.error = HttpError::HttpStatus;
    result.errorText = "HTTP status " + std::to_string(status);
  } else if (!transferred) {
    result.error = HttpError::Other;
    result.errorText = fetch.statusText[0] ? fetch.statusText : "the transfer failed";
  } else if (fetch.numBytes > maxBodyBytes) {
    result.error = HttpError::Other;
    result.errorText = "reply longer than " + std::to_string(maxBodyBytes) + " bytes";
    // Returns before the copy, so an over-long reply leaves the body empty.
    return result;
  }
  // An HTTP error reaches this line too, so the server's error page is kept beside the error.
  result.body.assign(fetch.data, static_cast<size_t>(fetch.numBytes));
  return result;
}

}  // namespace

FetchHttpRequest::FetchHttpRequest(const std::string& url, int timeoutSeconds, const HttpOptions& options)
    : maxBodyBytes_(options.maxBodyBytes) {
  if (std::string refusal = Refusal(url, options); !refusal.empty()) {
    done_ = true;
    result_ = {HttpError::Other, 0, "cannot fetch " + url + ": " + refusal, ""};
    return;
  }
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  // Seconds become milliseconds, 10 giving 10000; zero or less gives 0, which sets no time limit.
  attributes.timeoutMSecs = timeoutSeconds > 0 ? static_cast<unsigned long>(timeoutSeconds) * 1000u : 0u;
  // The callbacks find the request by this address, so it must stay in place while the fetch runs.
  attributes.userData = this;
  attributes.onsuccess = Succeeded;
  attributes.onerror = Failed;
  fetch_ = emscripten_fetch(&attributes, url.c_str());
}

FetchHttpRequest::~FetchHttpRequest() {
  if (!fetch_) return;
  fetch_->userData = nullptr;  // closing calls the error callback, which then has no request
  emscripten_fetch_close(fetch_);
}

void FetchHttpRequest::Succeeded(emscripten_fetch_t* fetch) {
  if (auto* request = static_cast<FetchHttpRequest*>(fetch->userData)) request->Finish(fetch, true);
}

void FetchHttpRequest::Failed(emscripten_fetch_t* fetch) {
  if (auto* request = static_cast<FetchHttpRequest*>(fetch->userData)) request->Finish(fetch, false);
}

void FetchHttpRequest::Finish(emscripten_fetch_t* fetch, bool transferred) {
  result_ = Classify(*fetch, transferred, maxBodyBytes_);
  done_ = true;
  // Cleared so that the destructor does not close the same fetch again.
  fetch_ = nullptr;
  emscripten_fetch_close(fetch);
}

}  // namespace engine
