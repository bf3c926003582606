#pragma once
// Marks a dirt piece of an authoring scene with its type. Nothing in the game reads it.
#include "engine/data/component_registry.h"
#include "game/cleaning/dirt_type.h"

namespace washday {

class DummyDirt : public engine::Component {
 public:
  DirtType type = DirtType::Dirt0;

  static void Describe(engine::Fields<DummyDirt>& fields) { fields.Field("type", &DummyDirt::type); }
  DirtType Type() const { return type; }
  void SetType(DirtType newType) { type = newType; }
};

}  // namespace washday
