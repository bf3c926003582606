#include "engine/physics/capsule_collider.h"

namespace engine {

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

bool CapsuleCollider::StillShaped(const ColliderShape& earlier) const {
  return earlier.kind == ColliderShape::Kind::Capsule && earlier.center == center && earlier.radius == radius &&
         earlier.height == height && earlier.direction == direction;
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& f) {
  DescribeCollider(f);
  f.Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

}  // namespace engine
