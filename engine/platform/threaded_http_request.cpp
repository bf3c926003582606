#include "engine/platform/threaded_http_request.h"

#include "engine/core/frame_wake.h"

namespace engine {

bool ThreadedHttpRequest::IsDone() const {
  if (Lockstep() && worker_.joinable()) worker_.join();
  return done_.load(std::memory_order_acquire);
}

ThreadedHttpRequest::ThreadedHttpRequest(Work work)
    : worker_([this, work = std::move(work)] {
        result_ = work(cancelled_);
        done_.store(true, std::memory_order_release);
        FrameWake::Request();  // the frame that takes the result need not wait out the pacing
      }) {}

ThreadedHttpRequest::~ThreadedHttpRequest() {
  cancelled_.store(true);
  if (worker_.joinable()) worker_.join();
}

const HttpResult& ThreadedHttpRequest::result() const { return IsDone() ? result_ : Running(); }

}  // namespace engine
