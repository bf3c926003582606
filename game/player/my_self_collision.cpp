#include "game/player/my_self_collision.h"

#include "engine/physics/rigidbody.h"

namespace washday {

void MySelfCollision::Describe(engine::Fields<MySelfCollision>& fields) {
  fields.Field("_rigidbody", &MySelfCollision::_rigidbody);
}

void MySelfCollision::FixedUpdate() {
  if (_rigidbody) _rigidbody->MovePosition(transform().position());
}

}  // namespace washday
