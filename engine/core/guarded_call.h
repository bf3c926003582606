#pragma once
// Runs one component callback so that an exception it throws is logged with the
// object and callback, and the frame goes on: one faulty component must not stop
// the game.
#include <exception>

#include "engine/core/world.h"

namespace engine {

// Logs a failed callback, naming the object if it still exists.
void LogFailedCall(const World& world, ObjectId object, const char* callback, const char* what);

template <class Fn>
void GuardedCall(Component& component, const char* callback, Fn&& fn) {
  // Only the id is kept, and the name looked up once a call fails: the call may destroy
  // the object, and copying its name beforehand would cost every call.
  Object& object = component.object();
  const World& world = object.world();
  const ObjectId id = object.id();
  try {
    fn();
  } catch (const std::exception& e) {
    LogFailedCall(world, id, callback, e.what());
  } catch (...) {
    LogFailedCall(world, id, callback, nullptr);
  }
}

}  // namespace engine
