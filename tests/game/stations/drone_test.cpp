// The reward drone: which days it flies, its visits at their intervals, the tap test
// (only a press on the world that hits the drone counts), the offer and the coins it
// pays, the advert before the reward, and a reward that comes while it leaves.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/world_text.h"
#include "game/core/main_code.h"
#include "game/player/myself_code.h"
#include "game/stations/drone_code.h"
#include "game/stations/drone_money_code.h"
#include "tests/game/stations/reward_station_world.h"

namespace washday::test {
namespace {

// The shipped drone at the origin; it hovers at (0.8, 3.2, 1.8), its collision sphere 0.4 lower.
constexpr const char* kDay = R"([{"prefab": "stations/Drone", "name": "Drone", "position": [0, 0, 0]}])";
constexpr glm::vec3 kHover{0.8f, 2.8f, 1.8f};

class DroneTest : public RewardStationWorld {
 protected:
  DroneTest() {
    DayScene(kDay);
    engine::Input::Instance().Reset();
    engine::Input::Instance().SetScreenSize({540, 960});
    world.AddSystem(feed_);
    world.AddSystem(ui_);
  }
  ~DroneTest() override { engine::Input::Instance().Reset(); }

  void Enter(int dayValue = 4) {
    SetDay(dayValue);
    data->IGNORE_DRONE_DAY = 3;
    data->DRONE_TIME = 2.0f;
    data->DRONE_STAY_TIME = 1.5f;
    SetCell(data->DATA_DAYS_TABLE, 0, "DroneMoneyNum", "50/10");
    EnterPlay();
    // The player's camera, 10 in front of where the drone hovers, looking at it.
    engine::Object& camera = world.CreateObject("Camera");
    camera.transform().SetPosition(kHover - glm::vec3(0.0f, 0.0f, 10.0f));
    camera.AddComponent<engine::Camera>();
    Player().objectMainCamera = camera;
  }
  MyselfCode& Player() { return *world.Find("Myself")->GetComponent<MyselfCode>(); }
  DroneCode& Drone() { return *world.Find("Drone")->GetComponent<DroneCode>(); }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  // Runs until the drone hovers in place, and keeps it there long enough to be tapped.
  void UntilHovering() {
    data->DRONE_STAY_TIME = 10.0f;
    ASSERT_TRUE(RunUntil([&] { return Drone()._state == DroneState::Stay; }));
    Seconds(1.3f);  // the flight in lasts 1.2 s
  }
  // A press and release of the finger where the camera sees a world point.
  void TapAt(const glm::vec3& world) {
    const engine::Camera& camera = *Player().objectMainCamera->GetComponent<engine::Camera>();
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    engine::Input::Instance().QueuePointer(true, {screen.x, screen.y});
    Frames(1);
    engine::Input::Instance().QueuePointer(false, {screen.x, screen.y});
    Frames(1);
  }
  size_t Coins() const { return world.FindObjectsOfType<DroneMoneyCode>().size(); }

  InputFeed feed_;
  engine::UiSystem ui_;
};

struct DayCase {
  int dayValue;
  bool flies;
};

class DroneDays : public DroneTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DroneDays, FliesOnlyOnDaysAfterTheIgnoredOnes) {
  Enter(GetParam().dayValue);
  EXPECT_EQ(Drone().DroneActivated(), GetParam().flies);
  EXPECT_EQ(Drone()._state, GetParam().flies ? DroneState::Idle : DroneState::None);
  Seconds(2.5f);
  EXPECT_EQ(Drone()._state == DroneState::Stay, GetParam().flies);
  EXPECT_EQ(Drone()._droneBody->activeSelf(), GetParam().flies);
}

INSTANTIATE_TEST_SUITE_P(Days, DroneDays,
                         ::testing::Values(DayCase{1, false}, DayCase{3, false}, DayCase{4, true}, DayCase{12, true}));

TEST_F(DroneTest, VisitsAgainAndAgainAtTheSameInterval) {
  Enter();
  std::vector<long> arrivals;
  DroneState last = Drone()._state;
  for (int frame = 0; frame < 520; ++frame) {
    Frames(1);
    if (Drone()._state == DroneState::Stay && last != DroneState::Stay) arrivals.push_back(world.time().frameCount);
    last = Drone()._state;
  }
  ASSERT_GE(arrivals.size(), 3u);
  // One visit: 2 s idle, 1.5 s hovering and 2 s leaving, each ending on the first frame past its
  // time (61, 46 and 61 frames at 30 a second), and the single frames of entering and leaving.
  constexpr long kCycle = 61 + 1 + 46 + 1 + 61;
  for (size_t i = 1; i < arrivals.size(); ++i) EXPECT_EQ(arrivals[i] - arrivals[i - 1], kCycle);
  EXPECT_FALSE(Drone()._droneBody->activeSelf() && Drone()._state == DroneState::Idle);
}

TEST_F(DroneTest, ATapInDebugPaysTheCoinsOfThePileAndTheDroneLeaves) {
  Enter();
  data->USE_DEBUG = 1;
  UntilHovering();
  EXPECT_EQ(Drone()._rewardAmountText->text, "+500");
  const int money = main->data_money;
  TapAt(kHover);
  EXPECT_EQ(Coins(), 10u);
  EXPECT_FALSE(Drone()._rewardMock->activeSelf());
  EXPECT_FALSE(Drone()._rewardInfo->activeSelf());
  EXPECT_EQ(Drone()._state, DroneState::Exiting);
  EXPECT_TRUE(RunUntil([&] { return Coins() == 0; }));
  EXPECT_EQ(main->data_money, money + 500);
}

TEST_F(DroneTest, APileWithFewerMarkersThanTheOfferPaysLess) {
  Enter();
  data->USE_DEBUG = 1;
  engine::Object& pile = *Drone()._rewardMock;
  while (pile.transform().children().size() > 6) world.DestroyNow(pile.transform().children().back()->object());
  UntilHovering();
  EXPECT_EQ(Drone()._rewardAmountText->text, "+500");
  TapAt(kHover);
  EXPECT_EQ(Coins(), 6u);
}

TEST_F(DroneTest, ATapOnSomethingInFrontOfTheDroneDoesNotCount) {
  Enter();
  data->USE_DEBUG = 1;
  engine::Object& wall = world.CreateObject("Wall");
  wall.transform().SetPosition(kHover - glm::vec3(0.0f, 0.0f, 4.0f));
  wall.AddComponent<engine::BoxCollider>();
  UntilHovering();
  TapAt(kHover);
  EXPECT_EQ(Coins(), 0u);
  EXPECT_EQ(Drone()._state, DroneState::Stay);
}

TEST_F(DroneTest, APressTheUserInterfaceTakesNeverReachesTheDrone) {
  Enter();
  data->USE_DEBUG = 1;
  engine::Object& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::UiRect>();
  engine::Object& panel = world.CreateObject("Panel", &canvas);
  auto& rect = panel.AddComponent<engine::UiRect>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.sizeDelta = {0.0f, 0.0f};
  panel.AddComponent<engine::UiImage>();
  UntilHovering();
  TapAt(kHover);
  EXPECT_EQ(Coins(), 0u);
}

TEST_F(DroneTest, WithAdvertsTheTapShowsTheAdvertAndTheRewardFollowsIt) {
  Enter();
  UntilHovering();
  TapAt(kHover);
  EXPECT_TRUE(max->rewarded_playing);
  EXPECT_TRUE(WatchEventSent("drone"));
  EXPECT_EQ(game->reward_type, 9);
  EXPECT_EQ(Coins(), 0u);
  WatchAdvertToTheEnd();
  EXPECT_EQ(Coins(), 10u);
}

TEST_F(DroneTest, TapsUnderTheAdvertDoNotReachTheDrone) {
  Enter();
  UntilHovering();
  TapAt(kHover);
  ASSERT_TRUE(max->rewarded_playing);
  TapAt(kHover);
  TapAt(kHover);
  const auto events = outbox_.Events("game_analytics");
  EXPECT_EQ(std::count(events.begin(), events.end(), "watch_reward:drone"), 1);
  WatchAdvertToTheEnd();
  EXPECT_EQ(Coins(), 10u);
}

TEST_F(DroneTest, ARewardEarnedWhileTheDroneLeavesStillPaysAndItLeavesAgain) {
  Enter();
  ASSERT_TRUE(RunUntil([&] { return Drone()._state == DroneState::Exiting; }));
  Seconds(1.0f);
  game->FinishReward(9);
  EXPECT_EQ(Coins(), 10u);
  EXPECT_EQ(Drone()._state, DroneState::Exit);
  Frames(1);
  EXPECT_EQ(Drone()._state, DroneState::Exiting);
  EXPECT_LT(Drone()._exitingElapsedTime, 0.1f) << "the leaving starts over";
}

}  // namespace
}  // namespace washday::test
