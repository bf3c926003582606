#pragma once
// A capsule-shaped collider: `height` from end to end along the axis `direction`
// (0 = x, 1 = y, 2 = z), with round ends of `radius`.
#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  ColliderShape shape() const override;
  bool StillShaped(const ColliderShape& earlier) const override;
  static void Describe(Fields<CapsuleCollider>& f);
};

}  // namespace engine
