/*
 * Turns the physics enter and exit callbacks into one Hit call carrying true or false, which each
 * subclass forwards to its own GameCode handler.
 */
#include "game/guidance/player_zone_trigger.h"

#include "engine/physics/collider.h"
#include "game/core/game_code.h"
#include "game/core/partner_lookup.h"

namespace washday {

void PlayerZoneTrigger::Awake() { gameCode = FindOnObjectNamed<GameCode>(world(), "GameCode"); }

void PlayerZoneTrigger::OnTriggerEnter(engine::Collider& other) {
  // The gameCode test makes contacts do nothing when Awake found no controller.
  if (other.object().name() == "MyselfInner" && gameCode) Hit(*gameCode, true);
}

void PlayerZoneTrigger::OnTriggerExit(engine::Collider& other) {
  if (other.object().name() == "MyselfInner" && gameCode) Hit(*gameCode, false);
}

void UpgradeTriggerCode::Hit(GameCode& game, bool entered) { game.HitUpgrade(entered); }

void ClientTriggerCode::Hit(GameCode& game, bool entered) { game.HitClient(entered); }

}  // namespace washday
