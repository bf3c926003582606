#include "engine/platform/input.h"

#include <algorithm>

namespace engine {

Input& Input::Instance() {
  static Input input;
  return input;
}

void Input::QueuePointer(bool pressed, glm::vec2 position) { queue_.push_back({true, pressed, position}); }

void Input::QueueMove(glm::vec2 position) { queue_.push_back({false, false, position}); }

void Input::BeginFrame() {
  ApplyQueue();
  UpdateWorldPointer();
}

void Input::ApplyQueue() {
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

// The world holds a finger only from a press it saw; a capture ends that hold, and
// the world sees its release on the frame the hold ends, whichever way it ends.
void Input::UpdateWorldPointer() {
  captured_ = !captures_.empty() || captureTaken_;
  captureTaken_ = false;
  const bool wasHeld = world_.held;
  world_.down = down_ && !captured_;
  world_.held = held_ && !captured_ && (down_ || wasHeld);
  world_.up = wasHeld && !world_.held;
}

PointerCapture Input::CapturePointer() {
  const std::uint64_t id = nextCapture_++;
  captures_.push_back(id);
  captureTaken_ = true;
  return PointerCapture(*this, id);
}

void Input::ReleaseCapture(std::uint64_t id) { std::erase(captures_, id); }

void Input::Reset() {
  const std::uint64_t nextCapture = nextCapture_;
  *this = Input();
  nextCapture_ = nextCapture;
}

}  // namespace engine
