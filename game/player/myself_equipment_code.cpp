/*
 * Turns the boost flags and the lap count of MainCode into visible pieces on the player. Awake
 * finds MainCode once by object name; UpdateEquipments then reads it afresh at each call and sets
 * all ten pieces, so it has to be called again after a flag or the count changes.
 */
#include "game/player/myself_equipment_code.h"

#include "engine/core/log.h"
#include "game/core/main_code.h"

namespace washday {
namespace {

// A piece that is not assigned is skipped.
void Show(const engine::ObjectRef& piece, bool shown) {
  if (piece) piece->SetActive(shown);
}

}  // namespace

void MyselfEquipmentCode::Describe(engine::Fields<MyselfEquipmentCode>& fields) {
  fields.Field("_leftGlove", &MyselfEquipmentCode::_leftGlove)
      .Field("_rightGlove", &MyselfEquipmentCode::_rightGlove)
      .Field("_leftShoe", &MyselfEquipmentCode::_leftShoe)
      .Field("_rightShoe", &MyselfEquipmentCode::_rightShoe)
      .Field("_crown", &MyselfEquipmentCode::_crown)
      .Field("_mask", &MyselfEquipmentCode::_mask)
      .Field("_tie", &MyselfEquipmentCode::_tie)
      .Field("_dog", &MyselfEquipmentCode::_dog)
      .Field("_cat", &MyselfEquipmentCode::_cat)
      .Field("_bird", &MyselfEquipmentCode::_bird)
      .Method("UpdateEquipments", &MyselfEquipmentCode::UpdateEquipments);
}

void MyselfEquipmentCode::Awake() {
  engine::Object* mainObject = world().Find("MainCode");
  _mainCode = mainObject ? mainObject->GetComponent<MainCode>() : nullptr;
}

void MyselfEquipmentCode::UpdateEquipments() {
  // Without MainCode the pieces keep whatever visibility they had.
  if (!_mainCode) {
    engine::Log::Warning("equipment of \"" + object().name() + "\": no \"MainCode\" to read the boosts from");
    return;
  }
  const MainCode& m = *_mainCode;
  Show(_leftGlove, m.data_boost_capacity2 == 1);
  Show(_rightGlove, m.data_boost_capacity2 == 1);
  Show(_leftShoe, m.data_boost_speed == 1);
  Show(_rightShoe, m.data_boost_speed == 1);
  Show(_crown, m.data_boost_capacity == 1);
  // The lap pieces add up: a count of 3 shows mask, tie and dog, but not cat or bird.
  Show(_mask, m.data_lap_count > 0);
  Show(_tie, m.data_lap_count > 1);
  Show(_dog, m.data_lap_count > 2);
  Show(_cat, m.data_lap_count > 3);
  Show(_bird, m.data_lap_count > 4);
}

}  // namespace washday
