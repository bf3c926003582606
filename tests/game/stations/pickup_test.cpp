// The pickups' shared motion and each member's path: drops caught by the player,
// money and drone coins paying at the counter, the launch velocity and the
// smoothing step, and the single entry for money with its cap.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/physics.h"
#include "game/core/main_code.h"
#include "game/core/smooth_damp.h"
#include "game/presentation/utility_code.h"
#include "game/stations/drone_money_code.h"
#include "game/stations/drop_code.h"
#include "game/stations/money_code.h"
#include "tests/game/stations/station_world.h"

namespace washday::test {
namespace {

// Play starts in SetUp, before the tests set a drop's money. That works because the rate is read
// from the table when a pickup pays, not when the day begins.
class PickupTest : public StationWorld {
 protected:
  void SetUp() override { EnterPlay(); }
  // The first number of the cell is the money per drop and the second the mud weight per drop,
  // held at 10 here.
  void SetDropMoney(int money) {
    SetCell(data->DATA_DAYS_TABLE, 0, "DustboxProduction", std::to_string(money) + "/10");
  }
  // Runs frames until the balance changes; the payout, or -1 when it never came.
  int MoneyPaidWithin(int frames) {
    // Stops at the first frame that changes the balance, so with several pickups under way it
    // reports just the first payout. A payout of zero can't be told from none and also gives -1.
    const int before = main->data_money;
    for (int i = 0; i < frames && main->data_money == before; ++i) Frames(1);
    return main->data_money == before ? -1 : main->data_money - before;
  }
};

// ---------------------------------------------------------------- money

struct PayCase {
  int dropMoney;
  int paid;
};

class MoneyPayTest : public PickupTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(MoneyPayTest, AMoneyPickupPaysTheDropMoneyTimesOnePointTwoTruncated) {
  SetDropMoney(GetParam().dropMoney);
  game->CreateMoney({0, 0, 0});
  const int paid = MoneyPaidWithin(200);
  if (GetParam().paid == 0) {
    EXPECT_EQ(paid, -1);  // a payout of nothing leaves the balance as it is
    // The pickup must still have arrived and gone; otherwise an unchanged balance could simply
    // mean that it was stuck on its way.
    EXPECT_EQ(Count<MoneyCode>(), 0u);
  } else {
    EXPECT_EQ(paid, GetParam().paid);
  }
}

// 7 × 1.2 = 8.4 pays 8 and 1 × 1.2 = 1.2 pays 1, so the fraction is dropped.
INSTANTIATE_TEST_SUITE_P(Rates, MoneyPayTest,
                         ::testing::Values(PayCase{10, 12}, PayCase{7, 8}, PayCase{1, 1}, PayCase{0, 0}));

TEST_F(PickupTest, AMoneyPickupRisesForASecondThenChasesTheCounterAndPaysTheRateOfItsArrival) {
  SetDropMoney(10);
  game->CreateMoney({0, 0, 0});
  Seconds(0.9f);
  MoneyCode& money = *world.FindObjectOfType<MoneyCode>();
  EXPECT_EQ(money.status, MoneyCode::STATUS_UP);
  EXPECT_NEAR(money.transform().position().y, 2.5f, 0.1f);
  // Changed while the pickup is in the air: the rate at creation would pay 12, the rate on arrival
  // pays 24.
  SetDropMoney(20);  // the day's rate when it arrives is what counts
  EXPECT_EQ(MoneyPaidWithin(200), 24);
}

TEST_F(PickupTest, AMoneyPickupChasesAMovingCounterAndPaysWhenItCatchesUp) {
  SetDropMoney(10);
  const int before = main->data_money;
  game->CreateMoney({0, 0, 0});
  engine::Object& target = *game->objectWorldMoneyTarget;
  int frames = 0;
  // The balance is checked at the start of each pass, while the pickup still exists. Payment and
  // removal must therefore fall in the same frame, or the check inside the loop fails.
  for (; frames < 200 && Count<MoneyCode>() > 0; ++frames) {
    EXPECT_EQ(main->data_money, before);  // nothing is paid while the pickup is on its way
    // The counter moves 0.1 a frame, about 3 units a second, so a pickup that aimed at the
    // counter's first position would miss it.
    target.transform().SetPosition(kMoneyTarget + glm::vec3(0.1f * static_cast<float>(frames), 0, 0));
    Frames(1);
  }
  EXPECT_EQ(main->data_money, before + 12);
  EXPECT_GT(frames, 40);  // a second of rise, then the chase
}

TEST_F(PickupTest, GetMoneyStopsAtTheCapAndSaves) {
  // Nine below the cap, so adding 12 would give 1000002; the balance must stop at 999999, and a
  // further 1 must change nothing.
  main->data_money = 999999 - 9;
  game->GetMoney(12);
  EXPECT_EQ(main->data_money, 999999);
  EXPECT_EQ(store->GetInt("data_money"), 999999);
  game->GetMoney(1);
  EXPECT_EQ(main->data_money, 999999);
}

// ---------------------------------------------------------------- drops

TEST_F(PickupTest, ADropWaitsOnTheGroundUntilThePlayerComesNearThenTurnsIntoMoneyWhereTheBodyWas) {
  game->CreateDrop(0, {0, 1, 0}, {0, 0, 6}, 0, 0.0f);
  // Long enough for the throw to land and settle. The status stays at STATUS_THROW while the drop
  // lies on the ground, so it doesn't tell flying from resting.
  Seconds(3.0f);
  DropCode& drop = *world.FindObjectOfType<DropCode>();
  EXPECT_EQ(drop.status, DropCode::STATUS_THROW);
  const glm::vec3 landed = drop.transform().position();
  EXPECT_GT(landed.z, 3.0f);  // thrown toward the target

  const glm::vec3 catchPoint = landed + glm::vec3(2.0f, 0, 0);
  // Set after the landing point is known, since physics decides where the drop comes to rest.
  PlayerBody().transform().SetPosition(catchPoint);
  Frames(1);
  EXPECT_EQ(drop.status, DropCode::STATUS_STICK);
  PlayerBody().transform().SetPosition({-40, 0, -40});  // walks away; the drop keeps its target
  Seconds(1.0f);
  // The drop is destroyed by now, so the reference to it must not be used from here on.
  EXPECT_EQ(Count<DropCode>(), 0u);
  ASSERT_EQ(Count<MoneyCode>(), 1u);
  const glm::vec3 money = world.FindObjectOfType<MoneyCode>()->transform().position();  // rising from there
  // Compares x and z alone, because the money is already rising and its height depends on the
  // frame.
  EXPECT_LT(glm::distance(glm::vec2(money.x, money.z), glm::vec2(catchPoint.x, catchPoint.z)), 0.5f);
}

// ---------------------------------------------------------------- drone coins

TEST_F(PickupTest, ADroneCoinSpreadsTwoToThreeUnitsOutwardsThenPaysItsOwnAmount) {
  engine::Object& coin = engine::InstantiatePrefab("stations/DroneMoney");
  DroneMoneyCode& code = *coin.GetComponent<DroneMoneyCode>();
  // The arguments are the start, the centre to spread away from and the amount. With the centre at
  // the origin and the start at x = 4, outwards means straight along +x.
  code.Init({4, 0, 0}, {0, 0, 0}, 37);
  const float spread = glm::distance(code._spreadTarget, glm::vec3(4, 0, 0));
  EXPECT_GE(spread, 2.0f);
  EXPECT_LE(spread, 3.0f);
  EXPECT_NEAR(glm::normalize(code._spreadTarget - glm::vec3(4, 0, 0)).x, 1.0f, 1e-5f);
  Seconds(0.5f);
  // The spread takes one second at constant speed, so half of it is done after 0.5 s: a spread of
  // 2.4 puts the coin near x = 5.2.
  EXPECT_NEAR(coin.transform().position().x, 4.0f + spread * 0.5f, 0.1f);  // linear
  EXPECT_EQ(MoneyPaidWithin(200), 37);
}

TEST_F(PickupTest, ADroneCoinAtItsCentreDoesNotSpread) {
  DroneMoneyCode& code = *engine::InstantiatePrefab("stations/DroneMoney").GetComponent<DroneMoneyCode>();
  // Start and centre coincide, so there is no outward direction, and normalizing a zero vector
  // would give NaN. The target must stay at the start.
  code.Init({1, 2, 3}, {1, 2, 3}, 5);
  EXPECT_EQ(code._spreadTarget, glm::vec3(1, 2, 3));
}

// ---------------------------------------------------------------- launch velocity

struct LaunchCase {
  const char* what;
  glm::vec3 from, to;
};

// Needs no world: the velocity is computed from the two points and the engine's gravity.
class LaunchTest : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchTest, TheVelocityCarriesAProjectileThroughTheTargetAt45Degrees) {
  const LaunchCase& c = GetParam();
  const glm::vec3 v = UtilityCode::CalcGotoTargetVelocity(c.from, c.to, 45.0f);
  const glm::vec2 flat(v.x, v.z);
  EXPECT_NEAR(v.y, glm::length(flat), 1e-3f);  // 45 degrees
  // The horizontal speed is constant, so flat distance over flat speed gives the arrival time.
  // Putting that time into the motion under gravity must land on the target, which checks the
  // result without repeating the formula under test.
  const float t = glm::distance(glm::vec2(c.from.x, c.from.z), glm::vec2(c.to.x, c.to.z)) / glm::length(flat);
  const glm::vec3 at = c.from + v * t + 0.5f * engine::Physics::gravity() * t * t;
  EXPECT_NEAR(glm::distance(at, c.to), 0.0f, 1e-3f);
}

// Each target lies below the 45 degree line from its start, as a solution requires. In "down" the
// flat distance is 5, so that line reaches height 6.8 over a target at height 0.
INSTANTIATE_TEST_SUITE_P(Throws, LaunchTest,
                         ::testing::Values(LaunchCase{"level", {0, 1, 0}, {0, 1, 4}},
                                           LaunchCase{"down", {2, 1.8f, 1}, {-1, 0, 5}},
                                           LaunchCase{"up", {0, 0, 0}, {3, 1, 3}}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST(CalcGotoTargetVelocity, IsZeroWithoutARealSolution) {
  // At 45 degrees the target must rise less than its flat distance, because gravity pulls the path
  // below the launch line. With equal rise and distance no finite speed is enough, and with no
  // flat distance there is no direction to throw in.
  EXPECT_EQ(UtilityCode::CalcGotoTargetVelocity({0, 0, 0}, {0, 0, 0}, 45.0f), glm::vec3(0.0f));
  EXPECT_EQ(UtilityCode::CalcGotoTargetVelocity({0, 0, 0}, {1, 5, 0}, 45.0f), glm::vec3(0.0f));  // too high
  EXPECT_EQ(UtilityCode::CalcGotoTargetVelocity({0, 0, 0}, {1, 1, 0}, 45.0f), glm::vec3(0.0f));  // on the line
}

// ---------------------------------------------------------------- smoothing step

TEST(SmoothDamp, ReachesTheTargetInTheSameNumberOfFramesAtAnyFrameRateAndNeverPassesIt) {
  std::vector<int> counts;
  for (float dt : {1.0f / 30.0f, 1.0f / 60.0f, 0.1f}) {
    // The velocity is passed by reference and carried from step to step, so it must live outside
    // the loop and start at zero.
    glm::vec3 position(0.0f), velocity(0.0f);
    const glm::vec3 target(10, 0, 0);
    int frames = 0;
    while (glm::distance(position, target) >= 0.5f && frames < 1000) {
      // The smoothing time is ten frames whatever dt is, so each step covers the same share of the
      // remaining distance. That is why the frame counts agree, although the time in seconds
      // differs.
      position = SmoothDamp(position, target, velocity, 10.0f * dt, dt);
      EXPECT_LE(position.x, target.x);
      ++frames;
    }
    counts.push_back(frames);
  }
  // Rules out the loop limit: three runs that never arrived would all count 1000 and pass the
  // equality checks.
  EXPECT_LT(counts[0], 1000);
  EXPECT_EQ(counts[1], counts[0]);
  EXPECT_EQ(counts[2], counts[0]);
}

}  // namespace
}  // namespace washday::test
