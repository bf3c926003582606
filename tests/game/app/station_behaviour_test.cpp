// The autopilot's walks to boost stations: the nearest boost not taken yet, and one it
// failed to reach is left until the washer's power grows.
#include "game/app/autopilot/station_behaviour.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/ui/ui_system.h"
#include "game/app/autopilot/blocked_goals.h"
#include "game/app/autopilot/walk_grid.h"
#include "game/core/main_code.h"
#include "tests/game/stations/reward_station_world.h"

namespace washday::test {
namespace {

// Two boost stations at x = 20, the range boost nearer the washer than the capacity boost.
constexpr glm::vec3 kNear{20.0f, 0.0f, 0.0f};
constexpr glm::vec3 kFar{20.0f, 0.0f, 10.0f};
constexpr glm::vec3 kWasher{0.0f, 0.0f, 0.0f};

class StationBehaviourTest : public RewardStationWorld {
 protected:
  StationBehaviourTest() {
    DayScene(R"([
      {"prefab": "stations/Boost", "name": "Boost0", "position": [20, 0, 0],
       "components": [{"type": "BoostCode", "index": 0, "kind": "Range"}]},
      {"prefab": "stations/Boost", "name": "Boost1", "position": [20, 0, 10],
       "components": [{"type": "BoostCode", "index": 1, "kind": "Capacity1"}]}
    ])");
    SetDay(3);
    EnterPlay();
    PlayerBody().AddComponent<engine::BoxCollider>();
    Frames(1);
  }
  // Where the autopilot walks now, a second after the last ask.
  std::optional<glm::vec3> WalkGoal() {
    blocked_.Advance(1.0f);
    const AutopilotView view{world, ui_, game, kWasher, 1.0f, blocked_, grid_};
    const auto intent = behaviour_.Next(view);
    if (!intent || intent->kind != Intent::Kind::Walk) return std::nullopt;
    return intent->goal;
  }
  static bool At(const std::optional<glm::vec3>& goal, const glm::vec3& station) {
    return goal && glm::length(*goal - station) < 0.01f;
  }

  engine::UiSystem ui_;
  BlockedGoals blocked_;
  WalkGrid grid_;  // unmapped: the straight way
  StationBehaviour behaviour_;
};

TEST_F(StationBehaviourTest, ABoostItFailedToReachWaitsForMorePower) {
  EXPECT_TRUE(At(WalkGoal(), kNear)) << "the nearest first";
  // The steering gives the near station up, as it does when something stands in the way.
  blocked_.Block(kNear, 30.0f);
  EXPECT_TRUE(At(WalkGoal(), kFar));
  blocked_.Advance(60.0f);
  EXPECT_TRUE(At(WalkGoal(), kFar)) << "long after the steering's block ran out";
  ++game->mainCode->data_power_level_index;
  EXPECT_TRUE(At(WalkGoal(), kNear)) << "more power may have washed the way open";
}

TEST_F(StationBehaviourTest, ABoostTakenOrAFullTankSendsItNowhere) {
  game->full = true;
  EXPECT_FALSE(WalkGoal());
  game->full = false;
  game->mainCode->data_boost_range = 1;
  EXPECT_TRUE(At(WalkGoal(), kFar)) << "the range boost is on already";
  game->mainCode->data_boost_capacity = 1;
  EXPECT_FALSE(WalkGoal());
}

}  // namespace
}  // namespace washday::test
