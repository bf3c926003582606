#pragma once
// What a ray cast found: the collider and where and how far along the ray it was hit.
#include <glm/vec3.hpp>

#include "engine/core/ref.h"

namespace engine {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // unit surface normal at the point, facing the ray's origin
  float distance = 0.0f;   // from the ray's origin to the point
};

}  // namespace engine
