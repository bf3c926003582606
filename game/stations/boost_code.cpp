/*
 * Prepares a station as it wakes: triggers first, then the display model, then the check that may
 * remove it again. The taken flag is read only in Awake, so MainCode must hold its saved value by
 * then.
 */
#include "game/stations/boost_code.h"

#include "engine/core/world.h"
#include "game/core/main_code.h"
#include "game/stations/boost_trigger_code.h"

namespace washday {

void BoostCode::Describe(engine::Fields<BoostCode>& fields) {
  fields.Field("index", &BoostCode::index)
      .Field("kind", &BoostCode::kind)
      .Field("_rangeBoostItem", &BoostCode::_rangeBoostItem)
      .Field("_speedBoostItem", &BoostCode::_speedBoostItem)
      .Field("_capacityBoostItem", &BoostCode::_capacityBoostItem)
      .Field("_capacityBoostItem2", &BoostCode::_capacityBoostItem2);
}

void BoostCode::Awake() {
  _mainCode = world().FindObjectOfType<MainCode>();
  for (BoostTriggerCode* trigger : object().GetComponentsInChildren<BoostTriggerCode>(true)) {
    // The station's values overwrite whatever the triggers were given themselves.
    trigger->index = index;
    trigger->boostKind = kind;
  }
  ShowDisplayModel();
  // The flag is null without a MainCode or for a kind out of range; the station then stays.
  const int* flag = _mainCode ? BoostFlagOfKind(*_mainCode, static_cast<int>(kind)) : nullptr;
  // A boost already taken today takes every station of its kind away.
  if (flag && *flag == 1) world().Destroy(object());
}

void BoostCode::ShowDisplayModel() {
  // Each model is switched on or off explicitly, so its saved active state doesn't matter, and
  // unassigned ones are skipped.
  if (_rangeBoostItem) _rangeBoostItem->SetActive(kind == BoostKind::Range);
  if (_speedBoostItem) _speedBoostItem->SetActive(kind == BoostKind::Speed);
  if (_capacityBoostItem) _capacityBoostItem->SetActive(kind == BoostKind::Capacity1);
  if (_capacityBoostItem2) _capacityBoostItem2->SetActive(kind == BoostKind::Capacity2);
}

}  // namespace washday
