// The player as the day controller reaches it: stopping its control and dressing it.
#include "game/core/game_code.h"
#include "game/player/myself_code.h"
#include "game/player/myself_equipment_code.h"

namespace washday {
namespace {

MyselfCode* MyselfOf(const engine::ObjectRef& player) { return player ? player->GetComponent<MyselfCode>() : nullptr; }

}  // namespace

void GameCode::SetPlayerActive(bool active) {
  if (MyselfCode* myself = MyselfOf(objectMyself)) myself->active = active;
}

void GameCode::RefreshEquipments() {
  MyselfCode* myself = MyselfOf(objectMyself);
  if (myself && myself->equipment) myself->equipment->UpdateEquipments();
}

}  // namespace washday
