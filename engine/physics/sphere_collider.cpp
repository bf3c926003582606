/*
 * Holds a ball's centre and radius and describes them, unscaled, as a ColliderShape; the setters
 * store the value before calling ShapeEdited, so shape() already gives the new one.
 */
#include "engine/physics/sphere_collider.h"

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeEdited();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeEdited();
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center_;
  s.radius = radius_;
  return s;
}

void SphereCollider::Describe(Fields<SphereCollider>& f) {
  DescribeCollider(f);
  f.Field("center", &SphereCollider::center_).Field("radius", &SphereCollider::radius_);
}

}  // namespace engine
