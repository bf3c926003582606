// The autopilot's errand to a cart: a full tank goes to the cart when that is shorter
// than the walk to the dust box, counting the wait for a cart that is away, and never
// across dirt a full tank cannot wash; standing in the zone it waits for the cart, but
// not for ever.
#include "game/app/autopilot/cart_trip.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/ui/ui_system.h"
#include "game/app/autopilot/blocked_goals.h"
#include "game/app/autopilot/walk_grid.h"
#include "game/core/main_code.h"
#include "game/stations/carry_code.h"
#include "game/stations/path_follower_code.h"
#include "tests/game/stations/carry_day.h"
#include "tests/game/stations/reward_station_world.h"

namespace washday::test {
namespace {

constexpr glm::vec3 kZoneCentre = kCarryZoneCentre;

class CartTripTest : public RewardStationWorld {
 protected:
  CartTripTest() {
    DayScene(kCarryDay);
    data->PRODUCTION_SPEED = 1000.0f;
    data->SPEED = 5.0f;
    data->BOOST_SPEED_MULTI = 1.0f;  // the day controller holds the speed boost on
    EnterPlay();
    PlayerBody().AddComponent<engine::BoxCollider>();
    Frames(2);  // the carts are released
  }
  CarryCode& Cart() { return *world.Find("Carry0")->GetComponent<CarryCode>(); }
  // What the errand asks for with the washer at a point and the tank full.
  std::optional<Intent> Ask(const glm::vec3& player, float dt = kFrame) {
    game->full = true;
    const AutopilotView view{world, ui_, game, player, dt, blocked_, grid_};
    return trip_.Next(view);
  }
  // Puts the cart in a phase at a distance along its track.
  void Drive(int status, float distance, float timer = 0.0f) {
    Cart().status = status;
    Cart().timer = timer;
    world.Find("Carry0")->GetComponent<PathFollowerCode>()->distanceTravelled = distance;
  }

  engine::UiSystem ui_;
  BlockedGoals blocked_;
  WalkGrid grid_;  // unmapped: the straight way
  CartTrip trip_;
};

TEST_F(CartTripTest, AFullTankGoesToTheCartOnlyWhenThatIsTheShorterErrand) {
  const struct {
    const char* name;
    glm::vec3 player;
    int status;
    float distance;
    float timer;
    bool toCart;
  } kCases[] = {
      {"cart at home, box far", {2.0f, 0.0f, 8.0f}, CarryCode::STATUS_WAIT, 0.0f, 0.0f, true},
      {"cart at home, box near", {16.0f, 0.0f, 0.0f}, CarryCode::STATUS_WAIT, 0.0f, 0.0f, false},
      // Back in 0.25 s: the washer has 5 to walk anyway.
      {"cart nearly home", {2.0f, 0.0f, 8.0f}, CarryCode::STATUS_RETURN, 20.0f, 0.0f, true},
      // Just loaded: back in 2 + 0.44 + 1 + 0.22 s, 18.3 of walking, against 21.9 to the box
      // from beside the cart, or 12 from halfway.
      {"cart just loaded, box far", {-4.0f, 0.0f, 2.1f}, CarryCode::STATUS_PUT_IN, 0.0f, 2.0f, true},
      {"cart just loaded, box nearer", {6.0f, 0.0f, 2.1f}, CarryCode::STATUS_PUT_IN, 0.0f, 2.0f, false},
      {"cart closed", {2.0f, 0.0f, 8.0f}, CarryCode::STATUS_CLOSE, 0.0f, 0.0f, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    trip_ = CartTrip();
    Drive(c.status, c.distance, c.timer);
    const auto intent = Ask(c.player);
    ASSERT_EQ(intent.has_value(), c.toCart);
    if (!c.toCart) continue;
    EXPECT_EQ(intent->kind, Intent::Kind::Walk);
    EXPECT_NEAR(intent->goal.x, kZoneCentre.x, 1e-3f);
    EXPECT_NEAR(intent->goal.z, kZoneCentre.z, 1e-3f);
  }
}

TEST_F(CartTripTest, ATankThatIsNotFullGoesNowhere) {
  const AutopilotView view{world, ui_, game, {2.0f, 0.0f, 8.0f}, kFrame, blocked_, grid_};
  game->full = false;
  EXPECT_FALSE(trip_.Next(view));
}

TEST_F(CartTripTest, DirtOnTheWayToTheCartSendsTheTankToTheBox) {
  engine::Object& patch = world.CreateObject("Patch");
  patch.transform().SetPosition({1.0f, 0.0f, 5.0f});
  game->bushs.Place(0, patch, nullptr, 0, DirtField::STATUS_BUSH_NON_ACTIVE);
  EXPECT_FALSE(Ask({2.0f, 0.0f, 8.0f}));
  game->bushs.Remove(0);
  EXPECT_TRUE(Ask({2.0f, 0.0f, 8.0f}));
}

TEST_F(CartTripTest, InTheZoneTheWasherWaitsForTheCartToComeHome) {
  game->in_carry_zone_index = 0;
  Drive(CarryCode::STATUS_RETURN, 4.0f);
  const auto intent = Ask(kZoneCentre);
  ASSERT_TRUE(intent);
  EXPECT_EQ(intent->kind, Intent::Kind::Wait);
}

TEST_F(CartTripTest, ACartThatNeverTakesTheTankIsLeftForTheBox) {
  // The cart waits at home, yet the washer beside its zone is never let in: after the
  // errand's own time and some patience the tank goes to the box, for this tank and
  // even once the zone is no longer avoided.
  Drive(CarryCode::STATUS_WAIT, 0.0f);
  const glm::vec3 beside{2.0f, 0.0f, 8.0f};
  for (int second = 0; second < 20; ++second) ASSERT_TRUE(Ask(beside, 1.0f)) << second;
  int seconds = 20;
  while (Ask(beside, 1.0f) && seconds < 60) ++seconds;
  EXPECT_LT(seconds, 60);
  EXPECT_TRUE(blocked_.IsBlocked(kZoneCentre));
  blocked_.Advance(1000.0f);
  EXPECT_FALSE(Ask(beside, 1.0f)) << "the same tank";
  game->full = false;
  const AutopilotView emptied{world, ui_, game, beside, 1.0f, blocked_, grid_};
  EXPECT_FALSE(trip_.Next(emptied));
  blocked_.Advance(1000.0f);
  EXPECT_TRUE(Ask(beside, 1.0f)) << "the next tank tries the cart again";
}

TEST_F(CartTripTest, TheWaitForACartFollowsItsPhaseAndPlaceOnTheTrack) {
  constexpr float kOut = 17.6f / 40.0f, kBack = 17.6f / 80.0f;
  const struct {
    int status;
    float distance;
    float timer;
    float seconds;
  } kCases[] = {
      {CarryCode::STATUS_WAIT, 0.0f, 0.0f, 0.0f},
      {CarryCode::STATUS_PUT_IN, 0.0f, 1.5f, 1.5f + kOut + 1.0f + kBack},
      {CarryCode::STATUS_RUN, 8.8f, 0.0f, kOut / 2.0f + 1.0f + kBack},
      {CarryCode::STATUS_PUT_OUT, 17.6f, 0.25f, 0.25f + kBack},
      {CarryCode::STATUS_RETURN, 8.8f, 0.0f, kBack / 2.0f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.status);
    Drive(c.status, c.distance, c.timer);
    EXPECT_NEAR(CartTrip::SecondsUntilHome(Cart()), c.seconds, 1e-4f);
  }
  Drive(CarryCode::STATUS_CLOSE, 0.0f);
  EXPECT_TRUE(std::isinf(CartTrip::SecondsUntilHome(Cart())));
}

}  // namespace
}  // namespace washday::test
