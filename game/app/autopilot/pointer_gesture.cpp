#include "game/app/autopilot/pointer_gesture.h"

namespace washday {

void PointerGesture::Tap(glm::vec2 point) {
  Release();
  input_.QueuePointer(true, point);
  input_.QueuePointer(false, point);
}

void PointerGesture::Hold(glm::vec2 anchor, glm::vec2 offset) {
  if (heldAnchor_ && *heldAnchor_ != anchor) Release();
  if (!heldAnchor_) {
    // The finger lands first; it drags from the next frame on, as a real one would.
    input_.QueuePointer(true, anchor);
    heldAnchor_ = anchor;
    return;
  }
  input_.QueueMove(anchor + offset);
}

void PointerGesture::Release() {
  if (!heldAnchor_) return;
  input_.QueuePointer(false, input_.pointerPosition());
  heldAnchor_.reset();
}

}  // namespace washday
