#pragma once
// An axis-aligned rectangle in a 2D space with y up (a UI element's own space,
// or the screen with its origin at the bottom-left).
#include <glm/vec2.hpp>

namespace engine {

struct Rect2 {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect2&) const = default;
};

}  // namespace engine
