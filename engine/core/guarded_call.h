#pragma once
// Runs one component callback so that an exception it throws is logged with the
// object and callback, and the frame goes on: one faulty component must not stop
// the game.
#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

template <class Fn>
void GuardedCall(Component& component, const char* callback, Fn&& fn) {
  const std::string object = component.object().name();  // the call may destroy it
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error("\"" + object + "\" " + callback + " failed: " + e.what());
  } catch (...) {
    Log::Error("\"" + object + "\" " + callback + " failed");
  }
}

}  // namespace engine
