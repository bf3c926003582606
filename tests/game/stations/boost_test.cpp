// Boost stations: the window a station opens, free on day 2 and behind an advert
// otherwise, granting a boost and removing its station, a second station of a kind
// already taken, the current-boost bar and a reward that comes too late.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "game/cleaning/washer_values.h"
#include "game/core/main_code.h"
#include "game/stations/boost_code.h"
#include "tests/game/stations/reward_station_world.h"

namespace washday::test {
namespace {

// Five stations in a row along +z, far enough apart that a body stands in one trigger only.
struct Station {
  BoostKind kind;
  float z;
};
// The position in this table is the slot number, used both in the object's name and as the
// station's index. Range stands in slots 0 and 3 for the test of a kind already taken.
constexpr Station kStations[] = {{BoostKind::Range, 0.0f},
                                 {BoostKind::Capacity1, 10.0f},
                                 {BoostKind::Capacity2, 20.0f},
                                 {BoostKind::Range, 30.0f},
                                 {BoostKind::Speed, 40.0f}};
constexpr float kStationX = 20.0f;

class BoostTest : public RewardStationWorld {
 protected:
  BoostTest() {
    std::string objects = "[";
    for (int slot = 0; slot < 5; ++slot) {
      const std::string index = std::to_string(slot);
      // The 20 in the position is kStationX written out. The two must change together, or WalkTo
      // would put the player beside the triggers.
      objects += std::string(slot ? "," : "") + R"({"prefab": "stations/Boost", "name": "Boost)" + index +
                 R"(", "position": [20, 0, )" + std::to_string(kStations[slot].z) +
                 R"(], "components": [{"type": "BoostCode", "index": )" + index + R"(, "kind": ")" +
                 kBoostKindNames[static_cast<size_t>(kStations[slot].kind)] + R"("}]})";
    }
    DayScene(objects + "]");
  }
  // Has to come before WalkTo, since the player's body gets its collider here, once the scene is
  // in play. The default, day 3, is a day on which a boost costs an advert.
  void Enter(int dayValue = 3) {
    SetDay(dayValue);
    EnterPlay();
    PlayerBody().AddComponent<engine::BoxCollider>();
    Frames(1);
  }
  // Walks the player's body into the trigger of a slot, or out of every one (slot -1).
  void WalkTo(int slot) {
    // Slot -1 puts the body at x = -20, 40 units from the row.
    const glm::vec3 at = slot < 0 ? glm::vec3(-20.0f, 1.0f, 0.0f) : glm::vec3(kStationX, 1.0f, kStations[slot].z);
    PlayerBody().transform().SetPosition(at);
    // The frames let the trigger's report reach the game, so a test can check the window straight
    // after the walk.
    Frames(2);
  }
  // A taken station removes its whole object, so a lookup by name is enough.
  bool StationPresent(int slot) const { return world.Find("Boost" + std::to_string(slot)) != nullptr; }
};

struct GrantCase {
  const char* name;
  int dayValue;
  bool debug;  // debug builds treat every advert as unavailable
  // Goes into data->SHOW_AD; with 0 the boost is granted without an advert.
  int showAd;
  bool advert;  // the boost waits for a watched advert
};

// GoogleTest finds this function by the argument's namespace and prints the case name in messages
// instead of the raw bytes of the struct.
void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.name; }

class BoostGrant : public BoostTest, public ::testing::WithParamInterface<GrantCase> {};

// Follows slot 1 from opening to removal. With an advert the flag must still be 0 after the press
// and become 1 only once the advert has ended; without one it is 1 at once. From there both routes
// must end in the same state.
TEST_P(BoostGrant, TheButtonGrantsAtOnceOrAfterTheAdvert) {
  const GrantCase& c = GetParam();
  Enter(c.dayValue);
  data->USE_DEBUG = c.debug ? 1 : 0;
  data->SHOW_AD = c.showAd;
  WalkTo(1);
  ASSERT_TRUE(game->window_boost);
  EXPECT_EQ(game->boost_index, 1);
  // The labels follow the day alone: AdvertsOff and NoAdvertReady run on day 3 and still show the
  // icon and the number, although their boost is then granted at once.
  EXPECT_EQ(Shown("boostButton/text_free"), c.dayValue == 2);
  EXPECT_EQ(Shown("boostButton/icon"), c.dayValue != 2);
  EXPECT_EQ(Shown("boostButton/num"), c.dayValue != 2);
  EXPECT_TRUE(Shown("Capacity1"));
  EXPECT_FALSE(Shown("Range") || Shown("Speed") || Shown("Capacity2"));
  EXPECT_TRUE(BoostButton().interactable);

  game->PushedButtonBoost();
  EXPECT_EQ(max->rewarded_playing, c.advert);
  EXPECT_EQ(WatchEventSent("boost"), c.advert);
  EXPECT_EQ(main->data_boost_capacity, c.advert ? 0 : 1);
  if (c.advert) WatchAdvertToTheEnd();
  Frames(1);
  EXPECT_EQ(main->data_boost_capacity, 1);
  EXPECT_EQ(store->GetInt("data_boost_capacity"), 1);
  // A slot's record goes from 0 to 1 when its window first opens, and to 2 when its boost is
  // taken.
  EXPECT_EQ(main->data_boost[1], 2);
  EXPECT_EQ(game->reward_type, 2);
  EXPECT_FALSE(game->window_boost);
  EXPECT_EQ(game->boost_index, -1);
  EXPECT_FALSE(StationPresent(1));
  EXPECT_TRUE(StationPresent(0));
}

INSTANTIATE_TEST_SUITE_P(Days, BoostGrant,
                         ::testing::Values(GrantCase{"FreeOnDay2", 2, false, 1, false},
                                           GrantCase{"AdvertOnDay3", 3, false, 1, true},
                                           GrantCase{"AdvertOnDay12", 12, false, 1, true},
                                           GrantCase{"AdvertsOff", 3, false, 0, false},
                                           GrantCase{"NoAdvertReady", 3, true, 1, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BoostTest, EachKindSetsItsOwnFlagUnderItsRewardType) {
  Enter();
  // With adverts counted as unavailable the button grants at once, so the loop has no advert to
  // play through.
  data->USE_DEBUG = 1;
  const struct {
    int slot;
    int rewardType;
    // A pointer to the MainCode member, so that one loop body can check a different flag in each
    // row.
    int MainCode::*flag;
  } kCases[] = {{0, 0, &MainCode::data_boost_range},
                {2, 99, &MainCode::data_boost_capacity2},
                {1, 2, &MainCode::data_boost_capacity}};
  for (const auto& c : kCases) {
    WalkTo(c.slot);
    game->PushedButtonBoost();
    EXPECT_EQ(game->reward_type, c.rewardType) << c.slot;
    EXPECT_EQ(main->*c.flag, 1) << c.slot;
    // Leaves the trigger so that the next slot is entered from outside.
    WalkTo(-1);
  }
}

TEST_F(BoostTest, ASecondStationOfATakenKindOpensDisabledAndIsGoneAfterAReload) {
  Enter();
  data->USE_DEBUG = 1;
  WalkTo(0);
  game->PushedButtonBoost();
  ASSERT_EQ(main->data_boost_range, 1);
  WalkTo(-1);
  // Slot 3 is the other Range station. It still stands because it was already in the scene when
  // slot 0 was taken; only its button is off.
  WalkTo(3);
  EXPECT_TRUE(game->window_boost);
  EXPECT_TRUE(Shown("Range"));
  EXPECT_FALSE(BoostButton().interactable);

  // The reload builds the stations again: slot 0 goes because it was taken, slot 3 because its
  // kind was, and slot 1 stays because Capacity1 is still to be had.
  world.scenes().LoadScene("game");
  Frames(3);
  EXPECT_FALSE(StationPresent(0));
  EXPECT_FALSE(StationPresent(3)) << "a station of a kind taken today removes itself";
  EXPECT_TRUE(StationPresent(1));
}

TEST_F(BoostTest, BothCapacityBoostsStackInTheTankAndTakeTheirCellsInOrder) {
  Enter();
  data->USE_DEBUG = 1;
  // Read before either capacity boost is on, so the two together must give this value times the
  // factor squared.
  const float base = EffectiveWasherCapacity(*main);
  WalkTo(1);
  game->PushedButtonBoost();
  WalkTo(2);
  game->PushedButtonBoost();
  const float factor = data->BOOST_CAPACITY_MULTI;
  EXPECT_NEAR(EffectiveWasherCapacity(*main), base * factor * factor, 1e-3f);
  // The day controller holds the speed boost on, so its cell sits between the two.
  EXPECT_EQ(BarCells(), (std::vector<std::string>{"range", "speed", "capacity"}));
}

TEST_F(BoostTest, TheBarShowsACellForEachBoostThatIsOnAndNoneForRange) {
  Enter();
  main->data_boost_range = 1;
  // The speed boost has to be switched off by hand, since its cell would otherwise show in the
  // bar.
  main->data_boost_speed = 0;
  game->UpdateUICurrentBoostBase();
  EXPECT_TRUE(BarCells().empty());
  main->data_boost_capacity2 = 1;
  game->UpdateUICurrentBoostBase();
  EXPECT_EQ(BarCells(), (std::vector<std::string>{"capacity"}));
}

TEST_F(BoostTest, WalkingOutClosesTheWindowAndWalkingBackOpensItWithoutAnotherSave) {
  Enter();
  WalkTo(1);
  ASSERT_EQ(main->data_boost[1], 1);
  EXPECT_EQ(store->GetInt("data_boost[1]"), 1);
  WalkTo(-1);
  EXPECT_FALSE(game->window_boost);
  EXPECT_EQ(game->boost_index, -1);
  // The record stays at 1 after the walk-out, which is how the second visit differs from the first
  // and why it has nothing new to save.
  EXPECT_EQ(main->data_boost[1], 1);
  main->data_money = 777;  // changed but not saved: a save would store it
  WalkTo(1);
  EXPECT_TRUE(game->window_boost);
  EXPECT_NE(store->GetInt("data_money"), 777);
}

TEST_F(BoostTest, OnlyOneWindowIsOpenAtATime) {
  Enter();
  // The second argument is the slot and the third the kind. This opens slot 1 with kind 2; the
  // next call is ignored while that window is open, so the record of slot 0 stays 0.
  game->HitBoost(1, 1, 2);
  game->HitBoost(1, 0, 0);
  EXPECT_EQ(game->boost_index, 1);
  EXPECT_EQ(game->selectedBoostKind, 2);
  EXPECT_EQ(main->data_boost[0], 0);
}

TEST_F(BoostTest, TheButtonDoesNothingOutsideThePlayState) {
  Enter();
  WalkTo(1);
  // Leaving the play state with the window open blocks both buttons: no advert starts, nothing is
  // granted, and closing is refused as well.
  game->state = GameCode::STATE_FADE;
  game->PushedButtonBoost();
  EXPECT_FALSE(max->rewarded_playing);
  EXPECT_FALSE(WatchEventSent("boost"));
  EXPECT_EQ(main->data_boost_capacity, 0);
  game->PushedButtonBoostClose();
  EXPECT_TRUE(game->window_boost);
}

TEST_F(BoostTest, ARewardAfterTheWindowClosedGrantsNothing) {
  Enter();
  WalkTo(1);
  game->PushedButtonBoost();
  ASSERT_TRUE(max->rewarded_playing);
  WalkTo(-1);  // the trigger reports the walk-out while the advert plays
  EXPECT_EQ(game->boost_index, -1);
  // The window's slot is already -1 when the reward arrives, so there is no station to grant it
  // for. The record stays at 1 and the station remains, ready to be entered again.
  WatchAdvertToTheEnd();
  EXPECT_EQ(main->data_boost_capacity, 0);
  EXPECT_EQ(main->data_boost[1], 1);
  EXPECT_TRUE(StationPresent(1));
}

TEST_F(BoostTest, TheCloseButtonClosesTheWindow) {
  Enter();
  WalkTo(1);
  game->PushedButtonBoostClose();
  EXPECT_FALSE(game->window_boost);
  EXPECT_EQ(game->boost_index, -1);
}

TEST_F(BoostTest, AKindOutsideTheFourIsRefusedByName) {
  Enter();
  // Kinds run from 0 to 3, so 4 is the first one outside. The exception is caught by hand because
  // its message is checked too; one of another type would escape and fail the test.
  try {
    game->UpdateUIBoostBase(4);
    FAIL() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("kind"), std::string::npos);
  }
}

TEST_F(BoostTest, EachStationShowsOnlyTheModelOfItsKind) {
  Enter();
  // Listed in the numeric order of BoostKind, which the comparison below relies on: model 2 is
  // active just at the Capacity1 station.
  const char* kModels[] = {"RangeItem", "SpeedItem", "CapacityItem", "CapacityItem2"};
  for (int slot = 0; slot < 5; ++slot) {
    engine::Object& display = *world.Find("Boost" + std::to_string(slot))->FindChild("Display");
    for (int model = 0; model < 4; ++model) {
      EXPECT_EQ(display.FindChild(kModels[model])->activeSelf(), model == static_cast<int>(kStations[slot].kind))
          << slot << " " << kModels[model];
    }
  }
}

}  // namespace
}  // namespace washday::test
