#include "game/player/my_self_collision.h"

#include "engine/physics/rigidbody.h"

namespace washday {

void MySelfCollision::Describe(engine::Fields<MySelfCollision>& fields) {
  fields.Field("_rigidbody", &MySelfCollision::_rigidbody);
}

void MySelfCollision::FixedUpdate() {
  if (!_rigidbody) return;
  _rigidbody->MovePosition(transform().position());
  // A physics move writes the body's whole pose back to the object: pass the turn that
  // the object took this frame too, or the move would undo it.
  _rigidbody->MoveRotation(transform().rotation());
}

}  // namespace washday
