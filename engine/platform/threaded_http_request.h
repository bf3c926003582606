#pragma once
// A transfer running on a worker thread: the desktop's requests.
#include <atomic>
#include <functional>
#include <thread>

#include "engine/platform/http_request.h"

namespace engine {

class ThreadedHttpRequest final : public HttpRequest {
 public:
  // The work runs on a worker thread and should give up early once cancelled reads true.
  using Work = std::function<HttpResult(const std::atomic<bool>& cancelled)>;

  // Starts the work at once.
  explicit ThreadedHttpRequest(Work work);
  // Cancels a transfer still running and waits for its worker, so nothing outlives the request.
  ~ThreadedHttpRequest() override;

  bool IsDone() const override;
  const HttpResult& result() const override;

 private:
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> done_{false};
  HttpResult result_;
  mutable std::thread worker_;  // last: starts only once the fields above exist
};

}  // namespace engine
