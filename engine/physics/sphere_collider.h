#pragma once
// A ball-shaped collider; its radius grows with the largest axis of the object's scale.
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  float radius() const { return radius_; }
  void SetCenter(const glm::vec3& center);
  void SetRadius(float radius);

  ColliderShape shape() const override;
  bool TellsShapeEdits() const override { return true; }
  static void Describe(Fields<SphereCollider>& f);

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
