/*
 * Reports the player's body entering (1) or leaving (0) a carry station's zone to the game code,
 * along with the station's index; other colliders are ignored, and so is everything when Awake
 * found no GameCode.
 */
#include "game/stations/carry_trigger_code.h"

#include "engine/physics/collider.h"
#include "game/core/game_code.h"
#include "game/core/partner_lookup.h"

namespace washday {

void CarryTriggerCode::Describe(engine::Fields<CarryTriggerCode>& fields) {
  fields.Field("index", &CarryTriggerCode::index);
}

void CarryTriggerCode::Awake() { gameCode = FindOnObjectNamed<GameCode>(world(), "GameCode"); }

void CarryTriggerCode::OnTriggerEnter(engine::Collider& other) {
  if (other.object().name() != "MyselfInner" || !gameCode) return;
  gameCode->HitCarry(1, index);
}

void CarryTriggerCode::OnTriggerExit(engine::Collider& other) {
  if (other.object().name() != "MyselfInner" || !gameCode) return;
  gameCode->HitCarry(0, index);
}

}  // namespace washday
