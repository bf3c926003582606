#include "engine/platform/http_request.h"

namespace engine {
namespace {

std::atomic<bool> g_lockstep{false};

}  // namespace

void HttpRequest::SetLockstep(bool lockstep) { g_lockstep.store(lockstep); }

bool HttpRequest::IsDone() const {
  if (g_lockstep.load() && worker_.joinable()) worker_.join();
  return done_.load(std::memory_order_acquire);
}

HttpRequest::HttpRequest(Work work)
    : worker_([this, work = std::move(work)] {
        result_ = work(cancelled_);
        done_.store(true, std::memory_order_release);
      }) {}

HttpRequest::~HttpRequest() {
  cancelled_.store(true);
  if (worker_.joinable()) worker_.join();
}

const HttpResult& HttpRequest::result() const {
  static const HttpResult running{HttpError::Other, 0, "request still running", ""};
  return IsDone() ? result_ : running;
}

}  // namespace engine
