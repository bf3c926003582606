#include "engine/platform/input.h"

namespace engine {

Input& Input::Instance() {
  static Input input;
  return input;
}

void Input::QueuePointer(bool pressed, glm::vec2 position) { queue_.push_back({true, pressed, position}); }

void Input::QueueMove(glm::vec2 position) { queue_.push_back({false, false, position}); }

void Input::BeginFrame() {
  down_ = false;
  up_ = false;
  if (!held_) overUi_ = false;
  // Moves apply at once; at most one press or release per frame, the rest wait.
  while (!queue_.empty()) {
    const Event event = queue_.front();
    if (event.transition && (down_ || up_)) break;
    queue_.pop_front();
    position_ = event.position;
    if (!event.transition || event.pressed == held_) continue;
    held_ = event.pressed;
    (event.pressed ? down_ : up_) = true;
  }
}

void Input::Reset() { *this = Input(); }

}  // namespace engine
