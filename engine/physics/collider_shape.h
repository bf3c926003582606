#pragma once
// The geometry a collider asks the physics world for, in its object's local
// space before the object's world scale is applied.
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/mesh_data.h"

namespace engine {

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };

  Kind kind = Kind::Box;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};                  // box
  float radius = 0.5f;                   // sphere and capsule
  float height = 2.0f;                   // capsule, from end to end
  int direction = 1;                     // capsule axis: 0 = x, 1 = y, 2 = z
  std::shared_ptr<const MeshData> mesh;  // mesh
  uint64_t meshVersion = 0;
  bool convex = false;   // mesh: use its convex hull
  bool upright = false;  // stays aligned with the world axes whatever the object's rotation

  bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
