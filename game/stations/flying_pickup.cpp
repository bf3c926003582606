/*
 * Moves a pickup in two steps a frame: RunPhase may change status, target and limit, then
 * updatePosition eases toward the target while flag is set. The two StickTo methods start the
 * chase and set a limit that is a squared distance, so 0.25 means 0.5 units. Because the phase
 * runs first, an arrival test sees the position left by the previous frame.
 */
#include "game/stations/flying_pickup.h"

#include <glm/geometric.hpp>

#include "engine/platform/random.h"
#include "game/core/game_code.h"
#include "game/core/partner_lookup.h"
#include "game/core/smooth_damp.h"
#include "game/presentation/utility_code.h"

namespace washday {

void FlyingPickup::Awake() {
  utilityCode = FindOnObjectNamed<UtilityCode>(world(), "UtilityCode");
  gameCode = FindOnObjectNamed<GameCode>(world(), "GameCode");
}

void FlyingPickup::Update() {
  RunPhase();
  updatePosition();
}

void FlyingPickup::updatePosition() {
  if (!flag) return;
  const float dt = world().time().deltaTime;
  engine::Transform& t = transform();
  // The smoothing time grows with the frame time: a factor of 10 and a 0.02 s frame give 0.2 s.
  t.SetPosition(SmoothDamp(t.position(), vecTargetPosition, velocityForPosition, dt * SmoothingFrames(), dt));
}

bool FlyingPickup::IsWithinLimit(const glm::vec3& point) const {
  const glm::vec3 offset = transform().position() - point;
  return glm::dot(offset, offset) < limit;
}

bool FlyingPickup::PlayerBodyWithinLimit() const {
  engine::Object* body = gameCode ? gameCode->objectMyselfInner.get() : nullptr;
  return body && IsWithinLimit(body->transform().position());
}

void FlyingPickup::StickToPlayerBody() {
  status = STATUS_STICK;
  flag = true;
  limit = 0.25f;
  // The target is where the body is at the catch; the pickup does not follow it afterwards.
  engine::Object* body = gameCode ? gameCode->objectMyselfInner.get() : nullptr;
  // Without a body the earlier target stays in force.
  if (body) vecTargetPosition = body->transform().position();
}

void FlyingPickup::StickToMoneyCounter() {
  status = STATUS_STICK;
  flag = true;
  timer = 0.0f;
  limit = 2.25f;
}

bool FlyingPickup::ReachedMoneyCounter() {
  // The counter's point moves with the camera, so it is read again every frame.
  if (gameCode && gameCode->objectWorldMoneyTarget) {
    vecTargetPosition = gameCode->objectWorldMoneyTarget->transform().position();
  }
  return IsWithinLimit(vecTargetPosition);
}

void FlyingPickup::PlayClip(const std::string& clip) {
  if (utilityCode) utilityCode->SetAnimation(object(), clip);
}

engine::Random& FlyingPickup::Dice() {
  // Built on first use and shared, so pickups draw from one sequence.
  static engine::Random random;
  return random;
}

}  // namespace washday
