#pragma once
// The space a UI element lays its children out in: its rectangle in its own
// units and the 2D transform from there to screen pixels (origin bottom-left).
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/rect2.h"

namespace engine {

struct UiSpace {
  Rect2 rect;                // origin at the element's pivot, y up
  glm::mat3 toScreen{1.0f};  // 2D affine: own space → screen pixels
  float canvasScale = 1.0f;  // screen pixels per canvas unit, before any element's own scale

  glm::vec2 ToScreen(glm::vec2 local) const { return glm::vec2(toScreen * glm::vec3(local, 1.0f)); }
  // A screen point in own space; not finite when the element is scaled to nothing.
  glm::vec2 FromScreen(glm::vec2 screen) const { return glm::vec2(glm::inverse(toScreen) * glm::vec3(screen, 1.0f)); }
  bool ContainsScreenPoint(glm::vec2 screen) const { return rect.Contains(FromScreen(screen)); }
};

}  // namespace engine
