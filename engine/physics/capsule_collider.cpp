/*
 * Keeps a capsule's measurements and axis and hands them out as a fresh ColliderShape; each setter
 * stores its value first and then reports the edit through ShapeEdited.
 */
#include "engine/physics/capsule_collider.h"

namespace engine {

void CapsuleCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeEdited();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeEdited();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeEdited();
}

void CapsuleCollider::SetDirection(int direction) {
  direction_ = direction;
  ShapeEdited();
}

// Leaves upright at ColliderShape's default, whereas CharacterController::shape, which also
// describes a capsule, sets it to true.
ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  s.height = height_;
  s.direction = direction_;
  return s;
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& f) {
  DescribeCollider(f);
  f.Field("center", &CapsuleCollider::center_)
      .Field("radius", &CapsuleCollider::radius_)
      .Field("height", &CapsuleCollider::height_)
      .Field("direction", &CapsuleCollider::direction_);
}

}  // namespace engine
