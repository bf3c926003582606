#include "game/app/autopilot/route_planner.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/world.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/stations/drop_code.h"
#include "game/stations/energy_code.h"

namespace washday {
namespace {

constexpr float kArrived = 0.6f;        // close enough to a goal to stop steering toward it
constexpr float kPickupRadius = 12.0f;  // drops and wrenches this near are worth a detour
constexpr float kStuckCheckSeconds = 1.5f;
constexpr float kStuckDistance = 0.3f;
constexpr float kDetourSeconds = 0.8f;
constexpr float kDragFactor = 1.3f;  // a little past the drag that gives full speed

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// The nearest of some points to the player, within a radius.
struct Nearest {
  std::optional<glm::vec3> point;
  float distance = std::numeric_limits<float>::max();
  void Offer(const glm::vec3& candidate, const glm::vec3& player, float radius) {
    const float d = FlatDistance(candidate, player);
    if (d < distance && d <= radius) {
      distance = d;
      point = candidate;
    }
  }
};

Nearest NearestWashable(const GameCode& game, const glm::vec3& player) {
  Nearest nearest;
  const DirtField& field = game.bushs;
  for (int i = 0; i < DirtField::SLOT_MAX; ++i) {
    if (field.bush_status[static_cast<size_t>(i)] == DirtField::STATUS_BUSH_ACTIVE) {
      nearest.Offer(field.PositionOf(i), player, std::numeric_limits<float>::max());
    }
  }
  return nearest;
}

Nearest NearestPickup(engine::World& world, const glm::vec3& player) {
  Nearest nearest;
  for (EnergyCode* energy : world.FindObjectsOfType<EnergyCode>()) {
    if (energy->status == EnergyCode::STATUS_ACTIVE)
      nearest.Offer(energy->transform().position(), player, kPickupRadius);
  }
  for (DropCode* drop : world.FindObjectsOfType<DropCode>()) {
    if (drop->status != DropCode::STATUS_STICK) nearest.Offer(drop->transform().position(), player, kPickupRadius);
  }
  return nearest;
}

Nearest NearestDustBox(const GameCode& game, const glm::vec3& player) {
  Nearest nearest;
  for (const engine::ObjectRef& box : game.objectDustBox) {
    if (box) nearest.Offer(box->transform().position(), player, std::numeric_limits<float>::max());
  }
  return nearest;
}

// Whether the player may walk now: the day is being played and no window holds it.
bool CanWalk(const GameCode& game) {
  return game.state == GameCode::STATE_PLAY && !game.window_behind && !game.window_upgrade && !game.window_client &&
         !game.window_boost && !game.window_carry;
}

}  // namespace

std::optional<Drag> RoutePlanner::NextDrag(engine::World& world, glm::ivec2 screenSize) {
  GameCode* game = world.FindObjectOfType<GameCode>();
  if (!game || !game->mainCode || !game->objectMyself || !CanWalk(*game)) return std::nullopt;
  const glm::vec3 player = game->objectMyself->transform().position();
  const std::optional<glm::vec3> goal = Goal(world, *game, player);

  if (!goal || FlatDistance(*goal, player) < kArrived) return std::nullopt;
  glm::vec2 direction = glm::normalize(glm::vec2(goal->x - player.x, goal->z - player.z));
  direction = Unstick(direction, player, world.time().deltaTime);
  // A drag right walks toward +x and a drag up toward +z; full speed at a sixteenth of the screen.
  const glm::vec2 screen(screenSize);
  const Drag drag{{screen.x * 0.5f, screen.y * 0.35f},
                  {direction.x * screen.x / 16.0f * kDragFactor, direction.y * screen.y / 16.0f * kDragFactor}};
  return drag;
}

std::optional<glm::vec3> RoutePlanner::Goal(engine::World& world, const GameCode& game, const glm::vec3& player) {
  const MainCode& main = *game.mainCode;
  const Nearest washable = NearestWashable(game, player);
  if (game.full || (main.data_weight > 0.0f && !washable.point)) pouring_ = true;
  if (main.data_weight <= 0.0f) pouring_ = false;
  const Nearest pickup = NearestPickup(world, player);
  if (pickup.point && !pouring_) return pickup.point;
  if (pouring_) {
    if (const Nearest box = NearestDustBox(game, player); box.point) return box.point;
  }
  if (washable.point) return washable.point;
  return pickup.point;
}

glm::vec2 RoutePlanner::Unstick(const glm::vec2& direction, const glm::vec3& player, float dt) {
  checkTimer_ -= dt;
  if (checkTimer_ <= 0.0f) {
    // Held toward a goal yet hardly moved: walk round whatever is in the way for a moment.
    if (FlatDistance(player, lastCheck_) < kStuckDistance && detour_ <= 0.0f) {
      detour_ = kDetourSeconds;
      detourSide_ = -detourSide_;
    }
    lastCheck_ = player;
    checkTimer_ = kStuckCheckSeconds;
  }
  if (detour_ <= 0.0f) return direction;
  detour_ -= dt;
  return glm::vec2(-direction.y, direction.x) * detourSide_;
}

}  // namespace washday
