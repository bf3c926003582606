#pragma once
// One transfer running on a worker thread, polled by the main thread once a frame.
#include <atomic>
#include <functional>
#include <thread>

#include "engine/platform/http_result.h"

namespace engine {

class HttpRequest {
 public:
  // The work runs on a worker thread and should give up early once cancelled reads true.
  using Work = std::function<HttpResult(const std::atomic<bool>& cancelled)>;

  // Starts the work at once.
  explicit HttpRequest(Work work);
  // Cancels a transfer still running and waits for its worker, so nothing outlives the request.
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // True once the result is final. In lockstep mode it first waits for the transfer,
  // so a fixed-step run sees every result in the frame it first asks: repeatable runs.
  bool IsDone() const;
  static void SetLockstep(bool lockstep);
  // The result; before IsDone() it reads as an Other error "request still running".
  const HttpResult& result() const;

 private:
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> done_{false};
  HttpResult result_;
  mutable std::thread worker_;  // last: starts only once the fields above exist
};

}  // namespace engine
