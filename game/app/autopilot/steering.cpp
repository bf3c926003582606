#include "game/app/autopilot/steering.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/app/autopilot/blocked_goals.h"
#include "game/app/autopilot/walk_grid.h"

namespace washday {
namespace {

constexpr float kArrived = 0.6f;  // close enough to a goal to stop steering toward it
constexpr float kStuckCheckSeconds = 1.5f;
constexpr float kStuckDistance = 0.3f;
constexpr float kDetourSeconds = 0.8f;
constexpr int kStuckChecksToGiveUp = 4;  // about six seconds without getting anywhere
constexpr float kBlockSeconds = 30.0f;
constexpr float kProgress = 0.5f;  // coming this much nearer is progress
constexpr float kNoProgressSeconds = 8.0f;
constexpr float kEscapeSeconds = 2.0f;
constexpr float kEscapeTurn = 137.5f;  // degrees: successive escapes spread round the circle
constexpr float kRouteSeconds = 1.0f;  // a route is found again this often, as things move
constexpr float kDragFactor = 1.3f;    // a little past the drag that gives full speed

}  // namespace

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

std::optional<Drag> Steering::Toward(const glm::vec3& goal, const glm::vec3& player, glm::ivec2 screenSize, float dt,
                                     const WalkGrid& grid, BlockedGoals& blocked) {
  routeAge_ += dt;
  const bool newGoal = FlatDistance(goal, goal_) > 0.5f;
  if (newGoal) {
    stuckChecks_ = 0;
    bestDistance_ = FlatDistance(goal, player);
    secondsWithoutProgress_ = 0.0f;
  }
  if (newGoal || routeAge_ > kRouteSeconds) {
    route_ = grid.FindRoute(player, goal);
    routeAge_ = 0.0f;
  }
  goal_ = goal;
  WatchProgress(goal, player, dt, blocked);
  if (FlatDistance(goal, player) < kArrived) return std::nullopt;
  // The map may think a way shut that is only narrow: then try the straight line, and
  // let the progress watch give the goal up if that fails too.
  if (route_.empty()) route_ = {goal};
  const glm::vec3 waypoint = grid.NextWaypoint(player, route_);
  if (FlatDistance(waypoint, player) < 0.05f) return std::nullopt;
  glm::vec2 direction = glm::normalize(glm::vec2(waypoint.x - player.x, waypoint.z - player.z));
  direction = Unstick(direction, goal, player, dt, blocked);
  // A drag right walks toward +x and a drag up toward +z; full speed at a sixteenth of the screen.
  const glm::vec2 screen(screenSize);
  return Drag{{screen.x * 0.5f, screen.y * 0.35f},
              {direction.x * screen.x / 16.0f * kDragFactor, direction.y * screen.y / 16.0f * kDragFactor}};
}

// Walking to and fro without coming nearer (a route that keeps changing, a heap in the
// way) counts as stuck as much as standing still.
void Steering::WatchProgress(const glm::vec3& goal, const glm::vec3& player, float dt, BlockedGoals& blocked) {
  const float distance = FlatDistance(goal, player);
  if (distance < bestDistance_ - kProgress) {
    bestDistance_ = distance;
    secondsWithoutProgress_ = 0.0f;
    return;
  }
  secondsWithoutProgress_ += dt;
  if (secondsWithoutProgress_ < kNoProgressSeconds) return;
  blocked.Block(goal, kBlockSeconds);
  // Step away in a new direction each time, out of whatever corner holds the washer.
  escapeAngle_ += kEscapeTurn;
  escape_ = kEscapeSeconds;
  bestDistance_ = distance;
  secondsWithoutProgress_ = 0.0f;
}

glm::vec2 Steering::Unstick(const glm::vec2& direction, const glm::vec3& goal, const glm::vec3& player, float dt,
                            BlockedGoals& blocked) {
  checkTimer_ -= dt;
  if (checkTimer_ <= 0.0f) {
    // Held toward a goal yet hardly moved: walk round whatever is in the way for a moment,
    // and after a few tries leave this goal to the others.
    if (FlatDistance(player, lastCheck_) < kStuckDistance) {
      if (++stuckChecks_ >= kStuckChecksToGiveUp) {
        blocked.Block(goal, kBlockSeconds);
        stuckChecks_ = 0;
      }
      if (detour_ <= 0.0f) {
        detour_ = kDetourSeconds;
        detourSide_ = -detourSide_;
      }
    } else {
      stuckChecks_ = 0;
    }
    lastCheck_ = player;
    checkTimer_ = kStuckCheckSeconds;
  }
  if (escape_ > 0.0f) {
    escape_ -= dt;
    return {std::cos(glm::radians(escapeAngle_)), std::sin(glm::radians(escapeAngle_))};
  }
  if (detour_ <= 0.0f) return direction;
  detour_ -= dt;
  return glm::vec2(-direction.y, direction.x) * detourSide_;
}

}  // namespace washday
