#pragma once
// A capsule-shaped collider: `height` from end to end along the axis `direction`
// (0 = x, 1 = y, 2 = z), with round ends of `radius`.
#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  const glm::vec3& center() const { return center_; }
  float radius() const { return radius_; }
  float height() const { return height_; }
  int direction() const { return direction_; }
  void SetCenter(const glm::vec3& center);
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetDirection(int direction);

  ColliderShape shape() const override;
  bool TellsShapeEdits() const override { return true; }
  static void Describe(Fields<CapsuleCollider>& f);

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
