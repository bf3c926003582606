// The dirt field of GameCode: building a day from its layout and status bytes, the
// looks by power, the washing step's reach and capacity tests, the flight and
// landing, the tank-full state and the debug overlay.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "game/presentation/random_material_code.h"
#include "tests/game/cleaning/play_world.h"
#include "tests/game/leveldata/log_watch.h"

namespace washday::test {
namespace {

// The names are row numbers that serve both in SetKind and as the type of a layout record.
constexpr int kLight = 0, kHeavy = 1, kStrong = 2;  // kinds set up by every test

// The constructor fills the tables, EnterWith writes the layout and enters the day, and the test
// then changes the player's state in main and steps frames. Table values have to be set before
// entering if they are to shape how the field is built.
class DirtFieldTest : public PlayWorld {
 protected:
  DirtFieldTest() {
    // The arguments are the kind, the power it needs and its mud in thousandths.
    SetKind(kLight, 10, 200);                               // 0.2 of mud, washable at power level 0 (power 10)
    SetKind(kHeavy, 10, 400);                               // 0.4 of mud
    SetKind(kStrong, 20, 200);                              // needs power level 1
    SetCell(data->DATA_PLAYER0_TABLE, 0, "Range", "2000");  // 2 units
    SetCell(data->DATA_PLAYER0_TABLE, 0, "Capacity", "10");
    data->USE_DEBUG = 0;
  }

  // Enters the day with this layout as row 0.
  void EnterWith(const LayoutFile& layout) {
    // The file must be in place before the day is entered, because the field is built from it on
    // entry.
    layout.WriteRow(assets(), 0);
    EnterPlay();
  }
  // One washing step as the day controller runs it: one frame.
  void Step(int frames = 1) { Frames(frames); }
  // The state in the running field, which also tells washable, gray and flying patches apart. The
  // saved main->data_bush_status only says whether a slot is still dirty.
  int Status(int slot) const { return game->bushs.bush_status[static_cast<size_t>(slot)]; }
  engine::Object* Bush(int slot) const { return game->bushs.objectBush[static_cast<size_t>(slot)].get(); }
  // Gives the material object itself, so tests compare by identity with gray, coloured or a pool
  // entry. The slot must hold a patch, as an empty or landed one has no object to search.
  std::shared_ptr<engine::Material> Look(int slot) const {
    return Bush(slot)->FindChild("mesh")->GetComponent<engine::MeshRenderer>()->material();
  }
};

// ---------------------------------------------------------------- building the field

TEST_F(DirtFieldTest, PlacesTheRecordsOfTheLayoutAndCountsTheEmptySlotsOut) {
  const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
  LayoutFile layout;
  layout.Put(0, kLight, {5, 0, 5}, turn, {1.5f, 1, 0.5f}).Put(7, kHeavy, {-5, 0, 8}).Put(4095, kLight, {9, 0, 9});
  // The record has a real position, but its type alone makes the slot empty.
  layout.Put(3, DayLayout::EMPTY_TYPE, {1, 1, 1});
  EnterWith(layout);

  EXPECT_EQ(game->total_bush_count, 3);
  EXPECT_EQ(Bush(3), nullptr);
  EXPECT_EQ(game->bushs.bush_on[3], 0);
  ASSERT_NE(Bush(0), nullptr);
  EXPECT_EQ(Bush(0)->parent(), nullptr);  // a root of its own
  EXPECT_EQ(Bush(0)->transform().position(), glm::vec3(5, 0, 5));
  // A record is split over two objects: the root takes the position, and its mesh child the
  // rotation and scale.
  const engine::Transform& mesh = Bush(0)->FindChild("mesh")->transform();
  EXPECT_NEAR(glm::dot(mesh.rotation(), turn), 1.0f, 1e-5f);
  EXPECT_EQ(mesh.localScale(), glm::vec3(1.5f, 1, 0.5f));
  EXPECT_EQ(game->bushs.bush_type[7], kHeavy);
  EXPECT_EQ(Status(4095), GameCode::STATUS_BUSH_ACTIVE);
}

TEST_F(DirtFieldTest, AResumedDayPlacesOnlyTheDirtySlotsAndItsShareCarriesOn) {
  LayoutFile layout;
  for (int slot = 0; slot < 4; ++slot) layout.Put(slot, kLight, {10.0f + 2.0f * slot, 0, 10});
  EnterWith(layout);
  main->data_bush_status[1] = 0;  // washed before the app was closed
  main->data_bush_status[2] = 0;
  main->data_sticked = 2;
  world.scenes().LoadScene("game");
  Frames(2);
  // Loading the scene again replaced the GameCode, so the fixture's pointer has to be fetched anew
  // before Bush() and Status() can be used.
  game = world.Find("GameCode")->GetComponent<GameCode>();

  // The total still counts the two washed slots. Otherwise the share below would be measured
  // against 2 patches instead of 4, and 2 of 4 would not give 50.
  EXPECT_EQ(game->total_bush_count, 4);
  EXPECT_NE(Bush(0), nullptr);
  EXPECT_EQ(Bush(1), nullptr);
  EXPECT_EQ(Bush(2), nullptr);
  EXPECT_NE(Bush(3), nullptr);
  EXPECT_FLOAT_EQ(game->CheckFinishPercent(), 50.0f);
}

struct BrokenLayoutCase {
  const char* what;
  size_t length;  // bytes written; 0 writes no file
};

class BrokenLayoutTest : public DirtFieldTest, public ::testing::WithParamInterface<BrokenLayoutCase> {};

TEST_P(BrokenLayoutTest, GivesAnEmptyFieldAndALogLine) {
  LayoutFile layout;
  layout.Put(0, kLight, {1, 0, 1});
  if (GetParam().length > 0) layout.WriteRow(assets(), 0, GetParam().length);
  LogWatch log;
  // EnterWith would always write a whole file, so the day is entered directly. The log is already
  // watched, because the error comes while the field is built.
  EnterPlay();
  EXPECT_EQ(game->total_bush_count, 0);
  EXPECT_EQ(Bush(0), nullptr);
  EXPECT_FLOAT_EQ(game->CheckFinishPercent(), 100.0f);  // nothing to wash: the dirt mission is met
  ASSERT_FALSE(log.errors.empty());
  EXPECT_NE(log.errors.front().find("resources/data0"), std::string::npos) << log.errors.front();
}

// 344063 is one byte short of a whole layout. The 84 bytes hold slot 0 complete, yet even that
// patch must not be placed.
INSTANTIATE_TEST_SUITE_P(Layouts, BrokenLayoutTest,
                         ::testing::Values(BrokenLayoutCase{"missing", 0}, BrokenLayoutCase{"short", 344063},
                                           BrokenLayoutCase{"one_record", 84}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST_F(DirtFieldTest, AKindWithoutATemplateIsLoggedAndLeftOut) {
  LayoutFile layout;
  layout.Put(0, kLight, {1, 0, 1}).Put(1, 64, {2, 0, 2}).Put(2, 500, {3, 0, 3});
  LogWatch log;
  EnterWith(layout);
  EXPECT_EQ(game->total_bush_count, 1);
  EXPECT_EQ(Bush(1), nullptr);
  // Both unknown kinds are gathered into one line with their number, and the good patch in slot 0
  // is placed all the same.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors.front().find("2 patches"), std::string::npos) << log.errors.front();
}

// ---------------------------------------------------------------- looks by power

TEST_F(DirtFieldTest, ATooStrongPatchStaysGrayUntilThePowerRises) {
  LayoutFile layout;
  // The strong patch lies 1 unit away, inside the reach of 2, so only its need for power protects
  // it. The light one at 12 is out of reach and keeps its look throughout.
  layout.Put(0, kStrong, {1, 0, 0}).Put(1, kLight, {0, 0, 12});
  EnterWith(layout);
  EXPECT_EQ(Status(0), GameCode::STATUS_BUSH_NON_ACTIVE);
  EXPECT_EQ(Look(0), gray);
  EXPECT_EQ(Look(1), coloured);
  Step(3);
  EXPECT_EQ(Status(0), GameCode::STATUS_BUSH_NON_ACTIVE);  // in reach, but untouched

  main->data_power_level_index = 1;  // power 20, exactly the need
  // Statuses and looks are worked out again by this call. It has to follow the change of level,
  // and a power equal to the need is enough.
  game->SetActiveBushs();
  EXPECT_EQ(Status(0), GameCode::STATUS_BUSH_ACTIVE);
  EXPECT_EQ(Look(0), coloured);
  Step();
  EXPECT_EQ(Status(0), GameCode::STATUS_BUSH_STICK);
}

TEST_F(DirtFieldTest, FromDay21WashablePatchesTakeTheDrawnColoursAndGrayOnesStayGray) {
  SetCell(data->DATA_DAYS_TABLE, 0, "Day", "21");
  // The day now asks for a scene called "day21", so a builder for that name has to exist, even one
  // that adds nothing.
  scenes->builders["day21"] = [](engine::World&) {};
  std::vector<std::shared_ptr<engine::Material>> pool;
  for (int i = 0; i < 3; ++i) pool.push_back(std::make_shared<engine::Material>());
  store->SetString(RandomMaterialCode::SavePrefsKey, R"({"Order": [2, 0, 1]})");  // the day's draw
  // The hook puts the lottery in place while the day is being prepared, so the field finds it when
  // it chooses materials. It keeps its own copy of the pool's pointers, since it runs later.
  prepareDay = [pool](GameCode& gameCode) {
    auto& lottery = gameCode.world().CreateObject("RandomMaterial").AddComponent<RandomMaterialCode>();
    lottery._materials = pool;
    gameCode.randomMaterial = &lottery;
  };
  LayoutFile layout;
  layout.Put(0, kLight, {0, 0, 10}).Put(1, kHeavy, {0, 0, 12}).Put(2, kStrong, {0, 0, 14});
  EnterWith(layout);
  EXPECT_EQ(Look(0), pool[2]);  // kind 0: order[0]
  EXPECT_EQ(Look(1), pool[0]);  // kind 1: order[1]
  // The draw holds a colour for kind 2 as well, pool[1], but the patch needs power 20 and the
  // player has 10, so gray wins.
  EXPECT_EQ(Look(2), gray);
}

// ---------------------------------------------------------------- reach and capacity

struct ReachCase {
  const char* what;
  glm::vec3 offset;  // from the stick point
  bool washed;
};

class ReachTest : public DirtFieldTest, public ::testing::WithParamInterface<ReachCase> {};

// The stick point is raised to y = 1 and the offset is added to that, so patches above and below
// it are tested as well as those beside it.
TEST_P(ReachTest, OnlyPatchesStrictlyWithinTheRangeInThreeDimensionsAreWashed) {
  LayoutFile layout;
  layout.Put(0, kLight, glm::vec3(0, 1, 0) + GetParam().offset);
  EnterWith(layout);
  StickPoint().transform().SetPosition({0, 1, 0});
  Step();
  EXPECT_EQ(Status(0), GetParam().washed ? GameCode::STATUS_BUSH_STICK : GameCode::STATUS_BUSH_ACTIVE);
}

// With a reach of 2, the diagonal 1.1 case is about 1.91 away and is washed. The 1.2 case is about
// 2.08 away, though only 1.70 when measured flat, so it fails only if height counts. A distance of
// exactly 2 is outside.
INSTANTIATE_TEST_SUITE_P(Offsets, ReachTest,
                         ::testing::Values(ReachCase{"exactly_R_ahead", {0, 0, 2}, false},
                                           ReachCase{"exactly_R_below", {0, -2, 0}, false},
                                           ReachCase{"just_inside", {0, 0, 1.999f}, true},
                                           ReachCase{"diagonal_inside", {1.1f, -1.1f, 1.1f}, true},
                                           ReachCase{"flat_inside_but_too_high", {1.2f, 1.2f, 1.2f}, false}),
                         [](const auto& test) { return std::string(test.param.what); });

// The reach test looks only over the span of placed slots: patches at its very ends, and a
// lone one in the middle of the slots, are reached like any other.
class PlacedSpanTest : public DirtFieldTest, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(PlacedSpanTest, EveryPlacedSlotWithinReachIsWashed) {
  LayoutFile layout;
  // All patches share one spot half a unit from the stick point, so nothing but the slot number
  // can make a difference.
  for (const int slot : GetParam()) layout.Put(slot, kLight, {0, 1, 0.5f});
  EnterWith(layout);
  StickPoint().transform().SetPosition({0, 1, 0});
  Step();
  for (const int slot : GetParam()) EXPECT_EQ(Status(slot), GameCode::STATUS_BUSH_STICK) << "slot " << slot;
}

// The sets cover the first slot, the last, a lone one in the middle, the widest possible span, and
// neighbours followed by a long gap.
INSTANTIATE_TEST_SUITE_P(Slots, PlacedSpanTest,
                         ::testing::Values(std::vector<int>{0}, std::vector<int>{4095}, std::vector<int>{2048},
                                           std::vector<int>{0, 4095}, std::vector<int>{17, 18, 3000}));

TEST_F(DirtFieldTest, TheRangeBoostWidensTheReach) {
  LayoutFile layout;
  // 2.9 is beyond the plain reach of 2 but inside the boosted 3.
  layout.Put(0, kLight, {0, 0, 2.9f});
  EnterWith(layout);
  main->data_boost_range = 1;  // × 1.5: 3 units
  Step();
  EXPECT_EQ(Status(0), GameCode::STATUS_BUSH_STICK);
}

TEST_F(DirtFieldTest, WithTheTankNearlyFullTheLightPatchIsWashedAndTheHeavyOneBesideItStays) {
  LayoutFile layout;
  // The heavy patch has the lower slot and lies nearer. Washing the light one therefore shows that
  // a patch refused for its weight does not end the step for those after it.
  layout.Put(0, kHeavy, {0, 0, 1}).Put(1, kLight, {0, 0, 1.2f});
  EnterWith(layout);
  main->data_weight = 9.7f;  // 9.7 + 0.4 would pass 10; 9.7 + 0.2 does not
  Step();
  EXPECT_EQ(Status(0), GameCode::STATUS_BUSH_ACTIVE);
  EXPECT_EQ(Status(1), GameCode::STATUS_BUSH_STICK);
}

TEST_F(DirtFieldTest, PatchesWashedInOneFrameAreAcceptedAgainstTheSameWeightAndMayOverfillTheTank) {
  LayoutFile layout;
  layout.Put(0, kLight, {0, 0, 1}).Put(1, kLight, {0, 0, -1}).Put(2, kLight, {1, 0, 0});
  EnterWith(layout);
  main->data_weight = 9.7f;
  Step();
  // Each patch is tested alone against 9.7 + 0.2 = 9.9, which fits under 10. None of them sees the
  // mud of the others.
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Status(slot), GameCode::STATUS_BUSH_STICK) << slot;
  EXPECT_FLOAT_EQ(main->data_weight, 9.7f);  // mud counts when it lands, not when it is washed off
  Step(60);
  EXPECT_EQ(main->data_sticked, 3);
  // 9.7 + 3 * 0.2 = 10.3, so landing adds the full weight and does not cut it off at the capacity
  // of 10.
  EXPECT_NEAR(main->data_weight, 10.3f, 1e-4f);
}

// ---------------------------------------------------------------- flight and landing

struct LandingCase {
  const char* what;
  float distance;         // from the stick point when washed off
  bool landsInNextFrame;  // it lands in the first frame that starts within 0.5
};

class LandingTest : public DirtFieldTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, APatchLandsInTheFirstFrameThatStartsWithinHalfAUnit) {
  LayoutFile layout;
  layout.Put(5, kHeavy, {GetParam().distance, 0, 0});
  EnterWith(layout);
  Step();  // washed off: nothing counted yet
  ASSERT_EQ(Status(5), GameCode::STATUS_BUSH_STICK);
  EXPECT_EQ(main->data_sticked, 0);
  // The saved status stays dirty during the flight, and a resumed day places such slots again. A
  // patch is cleared from the save only when its mud has been counted.
  EXPECT_EQ(main->data_bush_status[5], 1);
  // This is the first frame that starts with the patch in flight. At 0.49 it lands at once, while
  // at exactly 0.5 it has to fly closer first.
  Step();
  EXPECT_EQ(main->data_sticked, GetParam().landsInNextFrame ? 1 : 0);
  Step(30);
  EXPECT_EQ(main->data_sticked, 1);
  EXPECT_FLOAT_EQ(main->data_weight, 0.4f);
  EXPECT_EQ(main->data_bush_status[5], 0);
  EXPECT_EQ(game->bushs.bush_on[5], 0);
  EXPECT_EQ(Status(5), GameCode::STATUS_BUSH_NULL);
  EXPECT_EQ(Bush(5), nullptr);
  EXPECT_EQ(world.Find("bush_dust_l"), nullptr);  // the patch object is gone
}

// All three distances are inside the reach of 2, so each patch is washed off in the first step and
// only the landing differs.
INSTANTIATE_TEST_SUITE_P(Distances, LandingTest,
                         ::testing::Values(LandingCase{"inside", 0.49f, true}, LandingCase{"exactly_half", 0.5f, false},
                                           LandingCase{"far", 1.9f, false}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST_F(DirtFieldTest, PatchesLandingFrameAfterFrameAreSavedWithoutASaveLineEachFrame) {
  LayoutFile layout;
  // The patches lie 0.3 to 1.8 units away, all within reach, so they are washed off together but
  // arrive one after another.
  for (int slot = 0; slot < 6; ++slot) layout.Put(slot, kLight, {0.3f + 0.3f * slot, 0, 0});
  EnterWith(layout);
  // Watching from Info level lets the save line appear in the watch's list, which is called errors
  // whatever the level.
  LogWatch saves(engine::LogLevel::Info);
  int landingFrames = 0;
  for (int frame = 0; frame < 40; ++frame) {
    const int before = main->data_sticked;
    Step();
    // The comparison adds 1 for a frame in which the count changed, so several landings in one
    // frame count once.
    landingFrames += main->data_sticked != before;
  }
  ASSERT_EQ(main->data_sticked, 6);
  ASSERT_GT(landingFrames, 1);  // the patches came in over several frames
  // The store already holds the last landing, so leaving out the log line does not mean that the
  // save was skipped.
  EXPECT_EQ(store->GetInt("data_sticked"), 6);
  EXPECT_EQ(std::count(saves.errors.begin(), saves.errors.end(), "=== SAVE DATA ==="), 0);
}

TEST_F(DirtFieldTest, AFlyingPatchKeepsItsTargetWhenTheWasherMovesOn) {
  LayoutFile layout;
  layout.Put(0, kLight, {0, 0, 1.5f});
  EnterWith(layout);
  Step();
  // The stick point moves after the patch was washed off at the origin. If the patch followed it,
  // the target checked below would be near x = 20 instead of zero.
  StickPoint().transform().SetPosition({20, 0, 0});
  Step(40);
  EXPECT_EQ(main->data_sticked, 1);
  EXPECT_EQ(game->bushs.vecTargetBushPosition[0], glm::vec3(0.0f));
}

// ---------------------------------------------------------------- tank-full state

struct FullCase {
  float weight;
  bool full;
};

class FullStateTest : public DirtFieldTest, public ::testing::WithParamInterface<FullCase> {};

TEST_P(FullStateTest, TheBannerComesOnAtNinetyFivePercentOfTheCapacityInTheFirstPlayFrame) {
  EnterWith(LayoutFile{});
  // With a capacity of 10 the limit is 9.5, and reaching it exactly is enough. An overfilled tank
  // at 12 counts as full too.
  main->data_weight = GetParam().weight;  // as the day was left, before its first play frame
  Step();
  EXPECT_EQ(game->full, GetParam().full);
  const std::string state = world.Find("FullBase")->GetComponent<engine::Animator>()->GetCurrentState(0).name;
  EXPECT_EQ(state, GetParam().full ? "STATE_IN" : "STATE_HIDE");
}

INSTANTIATE_TEST_SUITE_P(Weights, FullStateTest,
                         ::testing::Values(FullCase{9.49f, false}, FullCase{9.5f, true}, FullCase{12.0f, true}));

TEST_F(DirtFieldTest, EmptyingTheTankClearsTheFullStateInTheNextStep) {
  EnterWith(LayoutFile{});
  main->data_weight = 9.5f;
  Step();
  ASSERT_TRUE(game->full);
  main->data_weight = 0.0f;
  Step();
  EXPECT_FALSE(game->full);
  // STATE_OUT is where a banner that has been shown goes; one that never came on stays in
  // STATE_HIDE, as the cases at 9.49 show.
  EXPECT_EQ(world.Find("FullBase")->GetComponent<engine::Animator>()->GetCurrentState(0).name, "STATE_OUT");
  main->data_weight = 9.5f / 1.5f;  // a capacity boost raises the threshold too
  main->data_boost_capacity = 1;
  Step();
  EXPECT_FALSE(game->full);
}

TEST_F(DirtFieldTest, TheBannerStaysOutOfTheWayOfTheBonusWindowAndAFinishedDay) {
  EnterWith(LayoutFile{});
  main->data_weight = 9.5f;
  Step();
  ASSERT_EQ(world.Find("FullBase")->GetComponent<engine::Animator>()->GetCurrentState(0).name, "STATE_IN");
  // Opening the window sends the banner away but leaves full alone: the flag describes the tank,
  // not what is on screen.
  game->PushedButtonNextDay();
  EXPECT_EQ(world.Find("FullBase")->GetComponent<engine::Animator>()->GetCurrentState(0).name, "STATE_OUT")
      << "the bonus window opens over a tank-full banner";
  EXPECT_TRUE(game->full) << "the tank is still full";

  // The window is closed by hand and the tank emptied for one step, so that full drops to false.
  // The refill below is then a new change to full, the moment at which a banner would come on.
  game->window_behind = false;
  main->data_weight = 0.0f;
  Step();
  // The day is marked complete before the tank fills. The flag still turns true, but the banner
  // remains in STATE_OUT.
  main->data_complete = 1;
  main->data_weight = 9.5f;
  Step();
  EXPECT_TRUE(game->full);
  EXPECT_EQ(world.Find("FullBase")->GetComponent<engine::Animator>()->GetCurrentState(0).name, "STATE_OUT")
      << "a tank filled after the day is complete shows no banner under the day's banner";
}

// ---------------------------------------------------------------- debug overlay

TEST_F(DirtFieldTest, TheDebugOverlayShowsTankShareAndSettings) {
  // Overrides the 0 set by the fixture, and like the other table values it is set before the day
  // is entered.
  data->USE_DEBUG = 1;
  main->config_name = "test_1";
  LayoutFile layout;
  // Both patches lie far outside the reach of 2, so the step changes neither the weight nor the
  // count set by hand. The share is then 1 of 2, or 50%.
  layout.Put(0, kLight, {0, 0, 9}).Put(1, kLight, {0, 0, 11});
  EnterWith(layout);
  main->data_weight = 2.5f;
  main->data_sticked = 1;
  Step();
  EXPECT_EQ(game->debugText->text, "Capacity:2.5 / 10\nStick:50%\n\nSettings:test_1");
}

}  // namespace
}  // namespace washday::test
