#include "engine/platform/http_request.h"

namespace engine {

HttpRequest::HttpRequest(Work work)
    : worker_([this, work = std::move(work)] {
        result_ = work(cancelled_);
        done_.store(true, std::memory_order_release);
      }) {}

HttpRequest::~HttpRequest() {
  cancelled_.store(true);
  worker_.join();
}

const HttpResult& HttpRequest::result() const {
  static const HttpResult running{HttpError::Other, 0, "request still running", ""};
  return IsDone() ? result_ : running;
}

}  // namespace engine
