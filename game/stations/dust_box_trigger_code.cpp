/*
 * Tells the game code which dust box the player's body has walked into; one call is made per
 * entry, and leaving is not reported.
 */
#include "game/stations/dust_box_trigger_code.h"

#include "engine/physics/collider.h"
#include "game/core/game_code.h"
#include "game/core/partner_lookup.h"

namespace washday {

void DustBoxTriggerCode::Describe(engine::Fields<DustBoxTriggerCode>& fields) {
  fields.Field("index", &DustBoxTriggerCode::index);
}

void DustBoxTriggerCode::Awake() { gameCode = FindOnObjectNamed<GameCode>(world(), "GameCode"); }

void DustBoxTriggerCode::OnTriggerEnter(engine::Collider& other) {
  if (other.object().name() != "MyselfInner" || !gameCode) return;
  gameCode->HitDustBox(index);
}

}  // namespace washday
