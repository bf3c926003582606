/*
 * Tells the game code when the player's body enters or leaves a boost station and draws the
 * station's fill ring. Both trigger handlers depend on the GameCode that Awake finds, and do
 * nothing without it.
 */
#include "game/stations/boost_trigger_code.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_code.h"
#include "game/core/partner_lookup.h"

namespace washday {

void BoostTriggerCode::Describe(engine::Fields<BoostTriggerCode>& fields) {
  fields.Field("_renderer", &BoostTriggerCode::_renderer);
}

void BoostTriggerCode::Awake() {
  gameCode = FindOnObjectNamed<GameCode>(world(), "GameCode");
  SetProgress(0.0f);
}

void BoostTriggerCode::OnTriggerEnter(engine::Collider& other) {
  if (other.object().name() != "MyselfInner" || !gameCode) return;
  // The first argument is 1 for entering and 0 for leaving. The kind goes as its plain enumeration
  // value, so Capacity2 is sent as 3 here, not as its reward type 99.
  gameCode->HitBoost(1, index, static_cast<int>(boostKind));
}

void BoostTriggerCode::OnTriggerExit(engine::Collider& other) {
  if (other.object().name() != "MyselfInner" || !gameCode) return;
  gameCode->HitBoost(0, index, static_cast<int>(boostKind));
  SetProgress(0.0f);
}

void BoostTriggerCode::SetProgress(float progress) {
  // A station without a ring still reports hits. The progress is passed on as given, with no
  // clamping.
  if (!_renderer) return;
  engine::MaterialPropertyBlock block;
  block.SetFloat("_FillAmount", progress);
  _renderer->SetPropertyBlock(block);
}

}  // namespace washday
