/*
 * Passes the frame's start on to the shared Input instance.
 */
#include "engine/platform/input_system.h"

#include "engine/platform/input.h"

namespace engine {

void InputSystem::BeginFrame(World&) { Input::Instance().BeginFrame(); }

}  // namespace engine
