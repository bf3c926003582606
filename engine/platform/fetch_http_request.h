#pragma once
// A GET through the browser's fetch: the browser build's requests. Its callbacks arrive on
// the main thread between frames, so nothing here is shared with another thread.
#include <string>

#include "engine/platform/http_options.h"
#include "engine/platform/http_request.h"

struct emscripten_fetch_t;

namespace engine {

class FetchHttpRequest final : public HttpRequest {
 public:
  // Starts the fetch at once. An address without a scheme is fetched from the page's origin.
  FetchHttpRequest(const std::string& url, int timeoutSeconds, const HttpOptions& options);
  // Aborts a fetch still under way.
  ~FetchHttpRequest() override;

  bool IsDone() const override { return done_; }
  const HttpResult& result() const override { return done_ ? result_ : Running(); }

 private:
  static void Succeeded(emscripten_fetch_t* fetch);
  static void Failed(emscripten_fetch_t* fetch);
  void Finish(emscripten_fetch_t* fetch, bool transferred);

  size_t maxBodyBytes_;
  emscripten_fetch_t* fetch_ = nullptr;
  bool done_ = false;
  HttpResult result_;
};

}  // namespace engine
