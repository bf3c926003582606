#pragma once
// Builds the Bullet shape of a collider for its object's world scale.
#include <LinearMath/btTransform.h>

#include <memory>

#include "engine/physics/collider_shape.h"

class btCollisionShape;
class btTriangleMesh;

namespace engine {

struct BuiltShape {
  BuiltShape();
  BuiltShape(BuiltShape&&) noexcept;
  BuiltShape& operator=(BuiltShape&&) noexcept;
  ~BuiltShape();

  std::unique_ptr<btTriangleMesh> triangles;  // the triangles a mesh shape reads; outlives it
  std::unique_ptr<btCollisionShape> shape;    // null when there is nothing to collide with
  btVector3 offset{0, 0, 0};                  // the scaled centre in the object's unscaled space
};

// A capsule's dimensions after scaling: radius and the distance from its centre to either end.
struct ScaledCapsule {
  float radius = 0.0f;
  float halfHeight = 0.0f;
};

BuiltShape BuildShape(const ColliderShape& shape, const glm::vec3& scale);
ScaledCapsule ScaleCapsule(const ColliderShape& shape, const glm::vec3& scale);

}  // namespace engine
