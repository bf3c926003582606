#include "engine/physics/box_collider.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center;
  s.size = size;
  return s;
}

bool BoxCollider::StillShaped(const ColliderShape& earlier) const {
  return earlier.kind == ColliderShape::Kind::Box && earlier.center == center && earlier.size == size;
}

void BoxCollider::Describe(Fields<BoxCollider>& f) {
  DescribeCollider(f);
  f.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

}  // namespace engine
