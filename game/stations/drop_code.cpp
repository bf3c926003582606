/*
 * Throws a drop of mud to the ground by physics, then flies it to the player once the player is
 * near. The rigid body moves the drop while it is in STATUS_THROW; Stick takes it out of physics
 * for the flight. On arrival the game code is told the position, and the drop is destroyed.
 */
#include "game/stations/drop_code.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/random.h"
#include "game/core/game_code.h"
#include "game/presentation/utility_code.h"

namespace washday {
namespace {

constexpr float kThrowAngle = 45.0f;
const glm::vec3 kSpin{0.2f, 0.4f, 0.6f};

}  // namespace

void DropCode::Init(const glm::vec3& _vec, const glm::vec3& _vecTarget) {
  status = STATUS_NULL;
  flag = false;
  limit = 0.0f;
  transform().SetPosition(_vec);
  const glm::vec3 scatter{Dice().Range(-1.0f, 1.0f), 0.0f, Dice().Range(-1.0f, 1.0f)};
  Throw(_vec, _vecTarget + scatter);
}

void DropCode::Throw(const glm::vec3& _vec, const glm::vec3& _vecTarget) {
  status = STATUS_THROW;
  flag = false;
  limit = PLAYER_CATCH_LIMIT;
  const glm::vec3 velocity = UtilityCode::CalcGotoTargetVelocity(_vec, _vecTarget, kThrowAngle);
  auto* body = GetComponent<engine::Rigidbody>();
  // The status and catch limit are already set, so a drop without a rigid body stays where it was
  // placed and can still be picked up.
  if (!body) return;
  // The impulse adds to whatever velocity the body has, so the old one is cleared first.
  body->SetVelocity(glm::vec3(0.0f));
  body->isKinematic = false;
  // An impulse changes velocity by itself divided by the mass, so multiplying by the mass gives
  // the computed launch velocity for any mass.
  body->AddForce(velocity * body->mass, engine::ForceMode::Impulse);
  body->AddTorque(kSpin, engine::ForceMode::Impulse);
}

void DropCode::Stick() {
  StickToPlayerBody();
  // Physics would otherwise go on pulling the drop down during its flight, and an enabled collider
  // could bump into things on the way.
  if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
  PlayClip("anim_drop_zoom_out");
}

void DropCode::RunPhase() {
  if (status == STATUS_THROW && PlayerBodyWithinLimit()) {
    Stick();
  } else if (status == STATUS_STICK && IsWithinLimit(vecTargetPosition)) {
    if (gameCode) gameCode->HitDrop(transform().position());
    world().Destroy(object());
  }
}

}  // namespace washday
