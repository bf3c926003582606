#include "game/app/autopilot/zone_visit.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/app/autopilot/blocked_goals.h"
#include "game/app/autopilot/steering.h"

namespace washday {
namespace {

constexpr float kPatienceSeconds = 2.0f;  // inside without the zone reacting: step out
// A square trigger reaches √2 times its half width at its corners, and the washer's body
// reaches into it from a little farther: only past that is the washer surely out.
constexpr float kCorner = 1.4142f;
constexpr float kBodyReach = 0.6f;
constexpr float kStepPast = 0.6f;  // the exit point lies this far beyond

}  // namespace

glm::vec3 ZoneVisit::Goal(const glm::vec3& centre, const glm::vec3& player, float radius, float dt,
                          const BlockedGoals& blocked) {
  const float distance = FlatDistance(centre, player);
  if (distance < radius) secondsInside_ += dt;
  else secondsInside_ = 0.0f;
  if (secondsInside_ > kPatienceSeconds) leaving_ = true;
  if (distance > OutsideFrom(radius)) leaving_ = false;
  return leaving_ ? ExitPoint(centre, player, radius, blocked) : centre;
}

float ZoneVisit::OutsideFrom(float radius) { return radius * kCorner + kBodyReach; }

// Straight out from the centre past the washer, or the first of seven other ways round
// that is not blocked.
glm::vec3 ZoneVisit::ExitPoint(const glm::vec3& centre, const glm::vec3& player, float radius,
                               const BlockedGoals& blocked) const {
  glm::vec2 away(player.x - centre.x, player.z - centre.z);
  away = glm::length(away) > 0.01f ? glm::normalize(away) : glm::vec2(1.0f, 0.0f);
  glm::vec3 point = centre;
  for (int turn = 0; turn < 8; ++turn) {
    const float angle = glm::radians(45.0f * static_cast<float>(turn));
    const glm::vec2 way(away.x * std::cos(angle) - away.y * std::sin(angle),
                        away.x * std::sin(angle) + away.y * std::cos(angle));
    point = centre + glm::vec3(way.x, 0.0f, way.y) * (OutsideFrom(radius) + kStepPast);
    if (!blocked.IsBlocked(point)) break;
  }
  return point;
}

}  // namespace washday
