/*
 * Each setter stores its value before calling ShapeEdited, so whatever that call sets off finds
 * the new value in shape(), which copies the fields afresh each time.
 */
#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeEdited();
}

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = size;
  ShapeEdited();
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center_;
  s.size = size_;
  return s;
}

void BoxCollider::Describe(Fields<BoxCollider>& f) {
  DescribeCollider(f);
  f.Field("center", &BoxCollider::center_).Field("size", &BoxCollider::size_);
}

}  // namespace engine
