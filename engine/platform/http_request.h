#pragma once
// One GET under way, polled by the main thread once a frame. The desktop runs its transfer on
// a worker thread, the browser through its own fetch; both answer the same way.
#include "engine/platform/http_result.h"

namespace engine {

class HttpRequest {
 public:
  virtual ~HttpRequest() = default;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // True once the result is final. In lockstep mode a request that can wait for its transfer
  // does so, so a fixed-step run sees every result in the frame it first asks: repeatable runs.
  virtual bool IsDone() const = 0;
  // The result; before IsDone() it reads as an Other error "request still running".
  virtual const HttpResult& result() const = 0;

  static void SetLockstep(bool lockstep);
  static bool Lockstep();

 protected:
  HttpRequest() = default;
  static const HttpResult& Running();
};

}  // namespace engine
