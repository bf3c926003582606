#include "engine/render/frustum.h"

#include <glm/geometric.hpp>

namespace engine {

Frustum::Frustum(const glm::mat4& viewProjection) {
  // Each clip-space bound (-w <= x <= w and so on) is a plane: row 3 plus or minus rows 0..2.
  const glm::mat4 m = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[static_cast<size_t>(axis * 2)] = m[3] + m[axis];
    planes_[static_cast<size_t>(axis * 2 + 1)] = m[3] - m[axis];
  }
  for (glm::vec4& plane : planes_) plane /= glm::length(glm::vec3(plane));
}

bool Frustum::Intersects(const glm::vec3& center, float radius) const {
  for (const glm::vec4& plane : planes_) {
    if (glm::dot(glm::vec3(plane), center) + plane.w < -radius) return false;
  }
  return true;
}

}  // namespace engine
