#pragma once
// The equipment pieces on the player that mark the boosts that are on (gloves,
// shoes, crown) and the laps completed (mask, tie, then a dog, a cat and a bird).
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class MainCode;

class MyselfEquipmentCode : public engine::Component {
 public:
  engine::Ref<MainCode> _mainCode;
  engine::ObjectRef _leftGlove;
  engine::ObjectRef _rightGlove;
  engine::ObjectRef _leftShoe;
  engine::ObjectRef _rightShoe;
  engine::ObjectRef _crown;
  engine::ObjectRef _mask;
  engine::ObjectRef _tie;
  engine::ObjectRef _dog;
  engine::ObjectRef _cat;
  engine::ObjectRef _bird;

  static void Describe(engine::Fields<MyselfEquipmentCode>& fields);
  void Awake() override;

  // Shows or hides every piece from the current boost flags and lap count.
  void UpdateEquipments();
};

}  // namespace washday
