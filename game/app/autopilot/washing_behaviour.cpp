#include "game/app/autopilot/washing_behaviour.h"

#include <limits>

#include "engine/core/world.h"
#include "game/app/autopilot/blocked_goals.h"
#include "game/app/autopilot/steering.h"
#include "game/app/autopilot/walk_grid.h"
#include "game/cleaning/washer_values.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/stations/drop_code.h"
#include "game/stations/energy_code.h"

namespace washday {
namespace {

constexpr float kPickupRadius = 12.0f;  // drops and wrenches this near are worth a detour
constexpr float kBoxRadius = 2.2f;      // a dust box's trigger reaches about this far from its centre
constexpr float kBeside = 1.0f;         // this near a patch, it is washed at once if it can be
constexpr float kWashPatience = 2.0f;   // seconds beside a patch before giving up on it
constexpr float kSkipSeconds = 30.0f;
constexpr float kWayCheckSeconds = 1.0f;  // the way to the dust box is looked at this often
constexpr float kPourEarly = 0.5f;        // tank share from which a dirty way to the box is washed while there is room
constexpr float kOnTheWay = 1.5f;         // a patch this near the way's first dirt is washed to clear it
constexpr float kAnywhere = std::numeric_limits<float>::max();

// The nearest of some points to the player, within a radius, skipping blocked ones.
struct Nearest {
  const glm::vec3& player;
  const BlockedGoals& blocked;
  std::optional<glm::vec3> point;
  float distance = kAnywhere;
  void Offer(const glm::vec3& candidate, float radius) {
    const float d = FlatDistance(candidate, player);
    if (d < distance && d <= radius && !blocked.IsBlocked(candidate)) {
      distance = d;
      point = candidate;
    }
  }
};

struct Washable {
  std::optional<glm::vec3> nearest;
  int count = 0;
};

// The washable patches of the day: how many, and the one nearest to a point.
Washable FindWashable(const GameCode& game, const glm::vec3& from, const BlockedGoals& blocked) {
  Nearest nearest{from, blocked};
  int count = 0;
  const DirtField& field = game.bushs;
  for (int i = field.placedBegin(); i < field.placedEnd(); ++i) {
    if (field.bush_status[static_cast<size_t>(i)] != DirtField::STATUS_BUSH_ACTIVE) continue;
    ++count;
    nearest.Offer(field.PositionOf(i), kAnywhere);
  }
  return {nearest.point, count};
}

std::optional<glm::vec3> NearestPickup(const AutopilotView& view, float radius, bool drops) {
  Nearest nearest{view.player, view.blocked};
  for (EnergyCode* energy : view.world.FindObjectsOfType<EnergyCode>()) {
    if (energy->status == EnergyCode::STATUS_ACTIVE) nearest.Offer(energy->transform().position(), radius);
  }
  if (drops) {
    for (DropCode* drop : view.world.FindObjectsOfType<DropCode>()) {
      if (drop->status != DropCode::STATUS_STICK) nearest.Offer(drop->transform().position(), radius);
    }
  }
  return nearest.point;
}

std::optional<glm::vec3> NearestDustBox(const GameCode& game, const AutopilotView& view) {
  Nearest nearest{view.player, view.blocked};
  for (const engine::ObjectRef& box : game.objectDustBox) {
    if (box) nearest.Offer(box->transform().position(), kAnywhere);
  }
  return nearest.point;
}

// Whether the player may walk now: the day is being played and no window the autopilot
// works in is open. The windows of stations it does not use close as the washer walks on.
bool CanWalk(const GameCode& game) {
  return game.state == GameCode::STATE_PLAY && !game.window_behind && !game.window_upgrade && !game.window_client;
}

// After the missions: wash on while the optional goal is open and the dirt left can reach it.
bool WashingPays(GameCode& game, int washableCount) {
  const MainCode& m = *game.mainCode;
  if (m.data_complete == 0) return true;
  const int option = m.dataCode->getDataDays_OptionBushPercent(m.data_day_index);
  if (option == 0 || m.data_option_bush_percent != 0 || game.total_bush_count == 0) return false;
  const float reachable = 100.0f * static_cast<float>(m.data_sticked + washableCount) / game.total_bush_count;
  return game.CheckFinishPercent() < static_cast<float>(option) && reachable >= static_cast<float>(option);
}

}  // namespace

std::optional<Intent> WashingBehaviour::Next(const AutopilotView& view) {
  if (!view.game || !view.game->mainCode || !CanWalk(*view.game)) return std::nullopt;
  GameCode& game = *view.game;
  const MainCode& m = *game.mainCode;
  Washable washable = FindWashable(game, view.player, view.blocked);
  const bool washing = washable.nearest && WashingPays(game, washable.count);
  const std::optional<glm::vec3> box = NearestDustBox(game, view);
  WatchWayTo(box, view);
  // Dirt between the washer and the box is washed first, so that a full tank can still reach the box.
  if (washing && dirtOnWay_) {
    const Washable clearing = FindWashable(game, *dirtOnWay_, view.blocked);
    if (clearing.nearest && FlatDistance(*clearing.nearest, *dirtOnWay_) < kOnTheWay)
      washable.nearest = clearing.nearest;
  }
  if (washing) WatchTarget(*washable.nearest, washable.count, view);
  if (game.full || (m.data_weight > 0.0f && !washing)) pouring_ = true;
  if (dirtOnWay_ && m.data_weight >= kPourEarly * EffectiveWasherCapacity(m)) pouring_ = true;
  if (m.data_weight <= 0.0f) pouring_ = false;
  if (!pouring_) {
    if (const auto pickup = NearestPickup(view, kPickupRadius, true)) return Intent::WalkTo(*pickup);
  }
  if (pouring_ && box) return Intent::WalkTo(boxVisit_.Goal(*box, view.player, kBoxRadius, view.dt, view.blocked));
  if (washing) return Intent::WalkTo(*washable.nearest);
  if (const auto wrench = NearestPickup(view, kAnywhere, false)) return Intent::WalkTo(*wrench);
  if (const auto drop = NearestPickup(view, kAnywhere, true)) return Intent::WalkTo(*drop);
  return std::nullopt;
}

void WashingBehaviour::WatchWayTo(const std::optional<glm::vec3>& box, const AutopilotView& view) {
  wayAge_ += view.dt;
  if (wayAge_ < kWayCheckSeconds) return;
  wayAge_ = 0.0f;
  dirtOnWay_ = box ? view.grid.FirstDirt(view.grid.FindRoute(view.player, *box)) : std::nullopt;
}

void WashingBehaviour::WatchTarget(const glm::vec3& target, int washableCount, const AutopilotView& view) {
  if (washableCount != washableCount_) {
    washableCount_ = washableCount;
    secondsWithoutWash_ = 0.0f;
  }
  if (FlatDistance(target, view.player) > kBeside) return;
  secondsWithoutWash_ += view.dt;
  if (secondsWithoutWash_ < kWashPatience) return;
  secondsWithoutWash_ = 0.0f;
  // With mud in the tank the patch may weigh more than the room left: pour first.
  // With an empty tank the washer cannot reach it from here: try the others.
  if (view.game->mainCode->data_weight > 0.0f) pouring_ = true;
  else view.blocked.Block(target, kSkipSeconds);
}

}  // namespace washday
