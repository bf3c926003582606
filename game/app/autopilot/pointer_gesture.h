#pragma once
// Turns what the autopilot wants to do with its finger into pointer events; the
// input applies one press or release a frame, like a real touch.
#include <glm/vec2.hpp>
#include <optional>

#include "engine/platform/input.h"

namespace washday {

class PointerGesture {
 public:
  explicit PointerGesture(engine::Input& input) : input_(input) {}

  // A tap at a screen point: down in one frame, up in the next.
  void Tap(glm::vec2 point);
  // Holds the finger down at anchor and drags it to anchor + offset; a new anchor
  // lifts the finger first.
  void Hold(glm::vec2 anchor, glm::vec2 offset);
  // Lifts a held finger.
  void Release();
  bool holding() const { return heldAnchor_.has_value(); }

 private:
  engine::Input& input_;
  std::optional<glm::vec2> heldAnchor_;
};

}  // namespace washday
