#include "engine/physics/sphere_collider.h"

namespace engine {

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

bool SphereCollider::StillShaped(const ColliderShape& earlier) const {
  return earlier.kind == ColliderShape::Kind::Sphere && earlier.center == center && earlier.radius == radius;
}

void SphereCollider::Describe(Fields<SphereCollider>& f) {
  DescribeCollider(f);
  f.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

}  // namespace engine
