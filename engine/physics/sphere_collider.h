#pragma once
// A ball-shaped collider; its radius grows with the largest axis of the object's scale.
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;

  ColliderShape shape() const override;
  bool StillShaped(const ColliderShape& earlier) const override;
  static void Describe(Fields<SphereCollider>& f);
};

}  // namespace engine
