// MyselfCode's look that follows the upgrades: the body and range stages with the
// chaser origin, the boost and upgrade effects, the guidance arrow, and the
// display of the tank of the current body stage.
#include <algorithm>

#include "engine/render/particle_system.h"
#include "game/cleaning/washer_values.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/player/look_at_smooth_xz_code.h"
#include "game/player/myself_code.h"
#include "game/player/pump_code.h"
#include "game/presentation/utility_code.h"

namespace washday {
namespace {

// Hides every stage and shows the one at stage, if it exists; index then names it.
void ShowStage(const std::vector<engine::ObjectRef>& stages, int stage, int& index) {
  for (const engine::ObjectRef& each : stages) {
    if (each) each->SetActive(false);
  }
  if (stage < 0 || stage >= static_cast<int>(stages.size()) || !stages[stage]) return;
  stages[stage]->SetActive(true);
  index = stage;
}

// How far behind the player the camera's chaser origin sits for a body stage; 0 keeps it.
float ChaserDistance(int powerIndex) {
  switch (powerIndex) {
    case 0:
    case 1:
      return -1.1f;
    case 2:
      return -1.6f;
    case 3:
      return -2.3f;
    case 4:
      return -2.8f;
    default:
      return 0.0f;
  }
}

}  // namespace

void MyselfCode::SetBody() {
  if (!mainCode || !mainCode->dataCode) return;
  const MainCode& m = *mainCode;
  ShowStage(objectPowers, CountStarRows(m.data_power_level_index, &DataCode::getDataPlayer0_PowerStarPoint),
            power_index);
  UpdatePump(m.data_weight);
  if (const float z = ChaserDistance(power_index); z != 0.0f && objectChaserOrign) {
    const glm::vec3 p = objectChaserOrign->transform().localPosition();
    objectChaserOrign->transform().SetLocalPosition({p.x, p.y, z});
  }
  ShowStage(objectRanges, CountStarRows(m.data_range_level_index, &DataCode::getDataPlayer0_RangeStarPoint),
            range_index);
}

// The rows 0 … lastRow of the player table whose star point is 1: each begins a new stage.
int MyselfCode::CountStarRows(int lastRow, int (DataCode::*starPoint)(int) const) const {
  const DataCode& data = *mainCode->dataCode;
  int stars = 0;
  for (int row = 0; row <= lastRow; ++row) {
    if ((data.*starPoint)(row) == 1) ++stars;
  }
  return stars;
}

void MyselfCode::CheckBoost() {
  if (!mainCode || !effectPowerUp) return;
  const MainCode& m = *mainCode;
  const bool anyBoost =
      m.data_boost_range == 1 || m.data_boost_speed == 1 || m.data_boost_capacity == 1 || m.data_boost_capacity2 == 1;
  if (anyBoost) effectPowerUp->Play();
}

void MyselfCode::PlayUpgrade() {
  if (UtilityCode* utility = Utility(); utility && objectMyselfInner) {
    utility->SetAnimation(*objectMyselfInner, "anim_myself_inner_zoom");
  }
  if (effectUpgrade) effectUpgrade->Play();
}

void MyselfCode::SetArrow(bool _flag, engine::Object* _tra) {
  if (!objectArrow) return;
  if (engine::Object* arrow = objectArrow->FindChild("Arrow3D")) arrow->SetActive(_flag);
  auto* look = objectArrow->GetComponent<LookAtSmoothXZCode>();
  if (!look) return;
  look->active = _flag;
  if (_flag) look->lookTransform = _tra;
}

// ---------------------------------------------------------------- the tank

void MyselfCode::UpdatePump(float weight) {
  PumpCode* pump = CurrentPump();
  if (!pump || !mainCode || !mainCode->dataCode) return;
  const float capacity = EffectiveWasherCapacity(*mainCode);
  // Without a capacity (no level data) any mud shows a full tank.
  const float share = capacity > 0.0f ? weight / capacity : (weight > 0.0f ? 1.0f : 0.0f);
  pump->FillPump(std::min(share, 1.0f));
}

void MyselfCode::PlayGetMudEffect(float time) {
  if (PumpCode* pump = CurrentPump()) pump->GetMud(time);
}

void MyselfCode::SetFull(bool flag) {
  UtilityCode* utility = Utility();
  if (!utility) return;
  const auto play = [utility](const std::vector<engine::ObjectRef>& stages, int index, const char* clip) {
    if (index >= 0 && index < static_cast<int>(stages.size()) && stages[index])
      utility->SetAnimation(*stages[index], clip);
  };
  play(objectRanges, range_index, flag ? "anim_range0_full" : "anim_range0_default");
  play(objectPowers, power_index, flag ? "anim_power_full" : "anim_power_default");
}

PumpCode* MyselfCode::CurrentPump() const {
  if (power_index < 0 || power_index >= static_cast<int>(objectPumps.size())) return nullptr;
  const engine::ObjectRef& pump = objectPumps[power_index];
  return pump ? pump->GetComponent<PumpCode>() : nullptr;
}

}  // namespace washday
