/*
 * Runs a cart through a repeating cycle of waiting, loading, driving out, unloading and driving
 * back. Update watches for the end of the current phase, and SetStatus does the work of entering
 * the next one: timers, track speed and the liquid display. The two stops end on a countdown,
 * while the two drives end on the distance reported by the path follower on the same object.
 * Update never leaves the waiting or closed state, so loading begins only when a caller sets
 * STATUS_PUT_IN.
 */
#include "game/stations/carry_code.h"

#include <cmath>
#include <limits>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/core/partner_lookup.h"
#include "game/stations/path_follower_code.h"

namespace washday {

void CarryCode::Describe(engine::Fields<CarryCode>& fields) {
  fields.Field("liquids", &CarryCode::liquids)
      .Field("index", &CarryCode::index)
      .Field("finish_dust_box_index", &CarryCode::finish_dust_box_index);
}

void CarryCode::Awake() { gameCode = FindOnObjectNamed<GameCode>(world(), "GameCode"); }

void CarryCode::Start() {
  weight = 0.0f;
  status = STATUS_NULL;
  timer = 0.0f;
  // The range check comes before the array access. A bad index or a missing partner counts as not
  // released, so the cart starts closed.
  const bool released = gameCode && gameCode->mainCode && index >= 0 && index < MainCode::STATION_MAX &&
                        gameCode->mainCode->data_carry[static_cast<size_t>(index)] == 1;
  if (released) {
    SetStatus(STATUS_WAIT);
    return;
  }
  status = STATUS_CLOSE;
  ControlWaterLevel(0.0f, 0.0f);
}

void CarryCode::Update() {
  const float dt = world().time().deltaTime;
  const PathFollowerCode* follower = Follower();
  switch (status) {
    case STATUS_PUT_IN:
      CountDown(dt, STATUS_RUN);
      break;
    case STATUS_RUN:
      // No difference between two floats other than zero is below the smallest positive one, so
      // the run ends only when both distances are equal.
      if (follower && std::abs(follower->distanceTravelled - follower->finishTravelled) <
                          std::numeric_limits<float>::denorm_min()) {
        SetStatus(STATUS_PUT_OUT);
      }
      break;
    case STATUS_PUT_OUT:
      CountDown(dt, STATUS_RETURN);
      break;
    case STATUS_RETURN:
      // The return speed is negative, so the distance falls toward the start of the track, and
      // only exactly 0 counts as home.
      if (follower && follower->distanceTravelled == 0.0f) SetStatus(STATUS_WAIT);
      break;
    default:
      break;
  }
}

void CarryCode::CountDown(float dt, int next) {
  timer -= dt;
  if (timer > 0.0f) return;
  // Time past zero is dropped, not taken off the next phase.
  timer = 0.0f;
  SetStatus(next);
}

void CarryCode::SetStatus(int _status) {
  status = _status;
  PathFollowerCode* follower = Follower();
  switch (status) {
    case STATUS_WAIT:
      ControlWaterLevel(0.0f, 0.0f);
      break;
    case STATUS_PUT_IN:
      timer = PUT_IN_SECONDS;
      // The fill takes 1 second of the 2-second stop, so the cart is shown full before it drives
      // off.
      ControlWaterLevel(1.0f, 1.0f);
      break;
    case STATUS_RUN:
      if (follower) follower->speed = RUN_SPEED;
      break;
    case STATUS_PUT_OUT:
      timer = PUT_OUT_SECONDS;
      // The delivery is reported on entering the phase, once per trip and before the unloading
      // second has run.
      if (gameCode) gameCode->FinishCarry(index, finish_dust_box_index);
      break;
    case STATUS_RETURN:
      ControlWaterLevel(0.0f, 0.0f);
      if (follower) follower->speed = RETURN_SPEED;
      break;
    default:
      break;
  }
}

void CarryCode::ControlWaterLevel(float level, float duration) {
  engine::Tweens* tweens = engine::Tweens::Current();
  for (const engine::ObjectRef& liquid : liquids) {
    if (!liquid) continue;
    engine::Transform& fill = liquid->transform();
    // This comes before both branches, because a fill still running would overwrite a level set at
    // once.
    if (tweens) tweens->Kill(*liquid);  // the newest level wins
    if (tweens && duration > 0.0f) {
      tweens->ScaleZ(fill, level, duration);
      continue;
    }
    // Only z shows the level; x and y keep their authored scale.
    glm::vec3 scale = fill.localScale();
    scale.z = level;
    fill.SetLocalScale(scale);
  }
}

PathFollowerCode* CarryCode::Follower() const { return object().GetComponent<PathFollowerCode>(); }

}  // namespace washday
