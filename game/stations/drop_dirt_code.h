#pragma once
// The point at a station where the mud poured from the player's tank falls in.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {
class ParticleSystem;
}

namespace washday {

class DropDirtCode : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> _dropDirtEffect;

  static void Describe(engine::Fields<DropDirtCode>& fields);
  // Plays the falling dirt.
  void Drop();
};

}  // namespace washday
