#pragma once
// A boost station: a pedestal offering one boost. It hands its slot and kind to its
// trigger, shows the display model of its kind, and removes itself when its kind's
// boost was already taken today.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "game/stations/boost_kind.h"

namespace washday {

class MainCode;

class BoostCode : public engine::Component {
 public:
  int index = 0;
  BoostKind kind = BoostKind::Range;
  engine::ObjectRef _rangeBoostItem;  // a picture for the Range station too, so every pedestal shows its boost
  engine::ObjectRef _speedBoostItem;
  engine::ObjectRef _capacityBoostItem;
  engine::ObjectRef _capacityBoostItem2;
  engine::Ref<MainCode> _mainCode;

  static void Describe(engine::Fields<BoostCode>& fields);
  void Awake() override;

 private:
  void ShowDisplayModel();
};

}  // namespace washday
