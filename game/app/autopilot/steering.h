#pragma once
// Turns "walk to this point" into a finger drag along a route round the props, walks
// round whatever else is in the way for a moment when the washer hardly moves, and
// gives up on a goal it cannot reach: the goal is then blocked for a while, so the
// behaviours choose another.
#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace washday {

class BlockedGoals;
class WalkGrid;

struct Drag {
  glm::vec2 anchor;  // where the finger rests, screen pixels from the bottom-left
  glm::vec2 offset;  // where it is dragged to, from the anchor
};

class Steering {
 public:
  // The drag that walks from player toward goal along the grid, or nothing once there.
  std::optional<Drag> Toward(const glm::vec3& goal, const glm::vec3& player, glm::ivec2 screenSize, float dt,
                             const WalkGrid& grid, BlockedGoals& blocked);

 private:
  void WatchProgress(const glm::vec3& goal, const glm::vec3& player, float dt, BlockedGoals& blocked);
  glm::vec2 Unstick(const glm::vec2& direction, const glm::vec3& goal, const glm::vec3& player, float dt,
                    BlockedGoals& blocked);

  glm::vec3 lastCheck_{0.0f};
  float checkTimer_ = 0.0f;  // seconds until the next "am I stuck" check
  float detour_ = 0.0f;      // seconds left of walking round an obstacle
  float detourSide_ = 1.0f;
  float escape_ = 0.0f;       // seconds left of stepping away after giving a goal up
  float escapeAngle_ = 0.0f;  // its direction on the ground, degrees from +x toward +z
  int stuckChecks_ = 0;       // checks in a row that found the washer stuck on this goal
  glm::vec3 goal_{0.0f};
  float bestDistance_ = 0.0f;            // the nearest the washer came to this goal
  float secondsWithoutProgress_ = 0.0f;  // since it last came nearer
  std::vector<glm::vec3> route_;
  float routeAge_ = 0.0f;  // seconds since the route was found
};

// Distance on the ground, ignoring height.
float FlatDistance(const glm::vec3& a, const glm::vec3& b);

}  // namespace washday
