#pragma once
// The trigger volume of a dust box: the player's body walking in empties the tank
// into the box of its slot.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class GameCode;

class DustBoxTriggerCode : public engine::Component {
 public:
  engine::Ref<GameCode> gameCode;
  int index = 0;

  static void Describe(engine::Fields<DustBoxTriggerCode>& fields);
  // Finds GameCode by its object name.
  void Awake() override;
  // Only the player's inner body ("MyselfInner") counts; anything else is ignored.
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace washday
