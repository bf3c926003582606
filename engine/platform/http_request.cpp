/*
 * Keeps the process-wide lockstep switch and one shared placeholder result, which can be returned
 * by reference while a transfer is unfinished.
 */
#include "engine/platform/http_request.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> g_lockstep{false};

}  // namespace

void HttpRequest::SetLockstep(bool lockstep) { g_lockstep.store(lockstep); }

bool HttpRequest::Lockstep() { return g_lockstep.load(); }

const HttpResult& HttpRequest::Running() {
  static const HttpResult running{HttpError::Other, 0, "request still running", ""};
  return running;
}

}  // namespace engine
