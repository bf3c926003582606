#pragma once
// Applies the pointer events queued since the last frame at its start, after the
// window has pumped them and before anything (the UI first) reads the pointer.
#include "engine/core/system.h"

namespace engine {

class InputSystem : public System {
 public:
  void BeginFrame(World& world) override;
};

}  // namespace engine
