/*
 * Moves one reward coin through two phases: a one-second spread away from the pile's centre, then
 * a chase to the money counter. Init must run first, since it sets the start, the target and the
 * timer that Spread works from. The coin pays its amount on arrival and is then destroyed.
 */
#include "game/stations/drone_money_code.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/platform/random.h"
#include "game/core/game_code.h"

namespace washday {
namespace {

constexpr float kSpreadSeconds = 1.0f;
constexpr float kSpinDegreesPerFrame = 20.0f;
constexpr float kShortestDirection = 0.00001f;

// Uniform on the sphere: points of the unit ball drawn until one is not near the centre.
glm::vec3 RandomUnitVector(engine::Random& dice) {
  // Points are drawn from a cube, and those beyond length 1 are drawn again, because keeping the
  // corners would favour diagonal directions. Very short ones are redrawn too, which keeps the
  // division well away from zero.
  for (;;) {
    const glm::vec3 p{dice.Range(-1.0f, 1.0f), dice.Range(-1.0f, 1.0f), dice.Range(-1.0f, 1.0f)};
    const float length = glm::length(p);
    if (length > 0.01f && length <= 1.0f) return p / length;
  }
}

}  // namespace

void DroneMoneyCode::Init(const glm::vec3& position, const glm::vec3& center, int amount) {
  _amount = amount;
  _position = position;
  status = STATUS_NULL;
  flag = false;
  timer = 0.0f;
  limit = 0.0f;
  transform().SetPosition(position);
  const glm::vec3 away = position - center;
  const float length = glm::length(away);
  // A coin lying on the centre has no direction to normalise, so it gets none and spins in place
  // for the second.
  const glm::vec3 direction = length > kShortestDirection ? away / length : glm::vec3(0.0f);
  _spreadTarget = position + direction * (2.0f + Dice().Value01());
  _rotateAngle = RandomUnitVector(Dice());
  status = STATUS_SPREAD;
  timer = kSpreadSeconds;
}

void DroneMoneyCode::Stick() { StickToMoneyCounter(); }

void DroneMoneyCode::RunPhase() {
  if (status == STATUS_SPREAD) {
    Spread();
  } else if (status == STATUS_STICK && ReachedMoneyCounter()) {
    if (gameCode) gameCode->GetMoney(_amount);
    world().Destroy(object());
  }
}

void DroneMoneyCode::Spread() {
  timer -= world().time().deltaTime;
  // This is the elapsed share only because the spread lasts exactly 1 second: with 0.25 left, the
  // coin is 0.75 of the way. The clamp makes the last step land on the target even when the timer
  // has gone below zero.
  const float share = std::clamp(1.0f - timer, 0.0f, 1.0f);
  transform().SetPosition(_position + (_spreadTarget - _position) * share);
  // A fixed turn per frame: the spin follows the frame rate.
  transform().Rotate(kSpinDegreesPerFrame * _rotateAngle);
  if (timer <= 0.0f) Stick();
}

}  // namespace washday
