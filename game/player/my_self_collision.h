#pragma once
// Keeps the rigid body on its object where the object is, moving it by physics
// moves each step, so the body pushes what it meets on the way instead of jumping.
// The move carries the object's rotation as well, which the physics writes back.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {
class Rigidbody;
}

namespace washday {

class MySelfCollision : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> _rigidbody;

  static void Describe(engine::Fields<MySelfCollision>& fields);
  void FixedUpdate() override;
};

}  // namespace washday
