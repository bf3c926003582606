#pragma once
// The six planes of a camera's view volume, for skipping what it cannot see.
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Frustum {
 public:
  // The volume that a view-projection matrix maps into clip space.
  explicit Frustum(const glm::mat4& viewProjection);

  // Whether any part of the sphere may lie inside (spheres near a corner may pass).
  bool Intersects(const glm::vec3& center, float radius) const;

 private:
  std::array<glm::vec4, 6> planes_;  // normal (xyz) pointing inward, and offset
};

}  // namespace engine
