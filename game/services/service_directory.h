#pragma once
// Where game code finds the outside services the app set up, by interface type:
// the real SDKs are reached globally, and so are their stand-ins. The app provides
// them at start and withdraws them before they go away.
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace washday::services {

class ServiceDirectory {
 public:
  // Makes a service findable under its interface type; nullptr withdraws it.
  template <class S>
  static void Provide(S* service) {
    Slot<S>() = service;
    if (service) Warned<S>() = false;
  }

  // The service, or nullptr when none was provided.
  template <class S>
  static S* Find() {
    return Slot<S>();
  }

  // The service; when there is none, warns once (naming it) and gives nullptr, so that
  // callers drop their call rather than fail.
  template <class S>
  static S* Require(std::string_view what) {
    S* service = Slot<S>();
    if (!service && !Warned<S>()) {
      Warned<S>() = true;
      engine::Log::Warning(std::string(what) + " is not set up; its calls are dropped");
    }
    return service;
  }

 private:
  template <class S>
  static S*& Slot() {
    static S* service = nullptr;
    return service;
  }
  template <class S>
  static bool& Warned() {
    static bool warned = false;
    return warned;
  }
};

}  // namespace washday::services
