#pragma once
// The zone of a carry station: the player's body standing in it lets the cart take
// the tank's mud when the cart waits at home.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class GameCode;

class CarryTriggerCode : public engine::Component {
 public:
  engine::Ref<GameCode> gameCode;
  int index = 0;

  static void Describe(engine::Fields<CarryTriggerCode>& fields);
  // Finds GameCode by its object name.
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace washday
