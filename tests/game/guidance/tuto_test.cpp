// The tutorial's two operations on a headless day: which step's test passes and is
// recorded, and which hint and arrow each step shows, on day number 1 and after it.
#include <gtest/gtest.h>

#include "game/player/look_at_smooth_xz_code.h"
#include "game/player/myself_code.h"
#include "tests/game/core/day_world.h"

namespace washday::test {
namespace {

// Fixture that builds, through the prepareGame hook, only the objects the tutorial touches: the
// hint objects and a player carrying the arrow. The tests then enter the day and read the result
// back from those objects.
class Tuto : public DayWorld {
 protected:
  Tuto() {
    prepareGame = [this](GameCode& game) {
      engine::World& w = game.world();
      // Nine objects fill entries 0 to 8 of objectTuto. Entry 8 is no hint, but it has to exist
      // because step 8 aims the arrow at it.
      for (int k = 0; k < 9; ++k) game.objectTuto[static_cast<size_t>(k)] = w.CreateObject("Tuto" + std::to_string(k));
      engine::Object& myself = w.CreateObject("Myself");
      auto& code = myself.AddComponent<MyselfCode>();
      code.active = false;
      // ArrowShown and ArrowTarget find these objects by the path Myself/Arrow/Arrow3D, so the
      // names and the nesting must stay in step with them.
      engine::Object& arrow = w.CreateObject("Arrow", &myself);
      arrow.AddComponent<LookAtSmoothXZCode>();
      w.CreateObject("Arrow3D", &arrow);
      code.objectArrow = arrow;
      game.objectMyself = myself;
    };
  }
  // The row is zero-based, so row 0 is day number 1. Both values must be written before EnterGame,
  // so that the day starts with them.
  void EnterDayRow(int row, int step) {
    main->data_day_index = row;
    main->data_tuto = step;
    EnterGame();
  }
  bool HintShown(int k) { return game->objectTuto[static_cast<size_t>(k)]->activeSelf(); }
  // Collects the shown hints in rising order, so one comparison proves both that the expected hint
  // is on and that the others are off.
  std::vector<int> ShownHints() {
    std::vector<int> shown;
    for (int k = 0; k <= GameCode::TUTO_LAST_HINT; ++k) {  // entries 7 and 8 are no hints
      if (HintShown(k)) shown.push_back(k);
    }
    return shown;
  }
  // The prepared scene has an Arrow3D from the start, so a null result means it is hidden. This
  // relies on the lookup by path passing over inactive objects.
  bool ArrowShown() { return world.Find("Myself/Arrow/Arrow3D") != nullptr; }
  engine::Object* ArrowTarget() {
    return world.Find("Myself/Arrow")->GetComponent<LookAtSmoothXZCode>()->lookTransform.get();
  }
};

// Hint and target are separate because they do not always go together: step 4 shows hint 4 without
// an arrow, and step 8 shows an arrow without a hint.
struct Shown {
  int step;
  int hint;    // -1: none
  int target;  // the arrow's target, -1: the arrow is hidden
};

class TutoStep : public Tuto, public ::testing::WithParamInterface<Shown> {};

TEST_P(TutoStep, OnDayOneShowsTheHintAndArrowOfTheStep) {
  const Shown& c = GetParam();
  EnterDayRow(0, c.step);
  ASSERT_EQ(game->Day(), 1);
  EXPECT_EQ(ShownHints(), c.hint < 0 ? std::vector<int>{} : std::vector<int>{c.hint});
  EXPECT_EQ(ArrowShown(), c.target >= 0);
  if (c.target >= 0) {
    EXPECT_EQ(ArrowTarget(), game->objectTuto[static_cast<size_t>(c.target)].get());
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, TutoStep,
                         ::testing::Values(Shown{0, 0, 0}, Shown{1, 1, 1}, Shown{2, 2, 2}, Shown{3, 3, 3},
                                           Shown{4, 4, -1}, Shown{5, 5, 5}, Shown{6, 6, -1}, Shown{7, -1, -1},
                                           Shown{8, -1, 8}, Shown{9, -1, -1}));

// Entering at step 0 leaves hint 0 on and the arrow aimed at entry 0. UpdateTuto with step 10 must
// clear the hint and leave the arrow alone, and step -1 then runs on that same state without a
// reset.
TEST_F(Tuto, AStepPastTheLastShowsNoHintAndLeavesTheArrowAsItWas) {
  EnterDayRow(0, 0);
  for (const int beyond : {10, -1}) {
    main->data_tuto = beyond;
    game->UpdateTuto();
    EXPECT_EQ(ShownHints(), std::vector<int>{});
    EXPECT_TRUE(ArrowShown());
    EXPECT_EQ(ArrowTarget(), game->objectTuto[0].get());
  }
}

TEST_F(Tuto, AfterDayOneNoHintAndNoArrowWhateverTheStep) {
  EnterDayRow(1, 4);
  ASSERT_NE(game->Day(), 1);
  EXPECT_EQ(ShownHints(), std::vector<int>{});
  EXPECT_FALSE(ArrowShown());
}

// One condition of CheckTuto: set changes the game after the day is entered, and holds is the
// result expected both as the return value and in the record.
struct Check {
  const char* what;
  int step;
  std::function<void(MainCode&)> set;
  bool holds;
};

class TutoCheck : public Tuto, public ::testing::WithParamInterface<Check> {};

TEST_P(TutoCheck, OnDayOneTheConditionPassesAndIsRecorded) {
  const Check& c = GetParam();
  EnterDayRow(0, 0);
  // A tank holding 1 unit is the starting point of each case. It makes "mud left in the tank" fail
  // step 1 without any change, while "an empty tank" has to set 0 itself.
  main->data_weight = 1.0f;
  c.set(*main);
  EXPECT_EQ(game->CheckTuto(c.step), c.holds) << c.what;
  // A failed check must leave the entry at 0, since a recorded step passes again on later days.
  EXPECT_EQ(main->data_tuto_process[static_cast<size_t>(c.step)], c.holds ? 1 : 0) << c.what;
}

// The tank threshold includes its limit: 4.9 fails and 5.0 passes. Steps 2 and 6 look at entry 0
// of their arrays, so a value in entry 1 does not count. Steps 3, 5, 7 and 8 pass without any
// change to the game.
INSTANTIATE_TEST_SUITE_P(
    Conditions, TutoCheck,
    ::testing::Values(Check{"4.9 units in the tank", 0, [](MainCode& m) { m.data_weight = 4.9f; }, false},
                      Check{"5 units in the tank", 0, [](MainCode& m) { m.data_weight = 5.0f; }, true},
                      Check{"mud left in the tank", 1, [](MainCode&) {}, false},
                      Check{"an empty tank", 1, [](MainCode& m) { m.data_weight = 0.0f; }, true},
                      Check{"no energy", 2, [](MainCode&) {}, false},
                      Check{"energy of another kind", 2, [](MainCode& m) { m.data_energy[1] = 3; }, false},
                      Check{"one energy item", 2, [](MainCode& m) { m.data_energy[0] = 1; }, true},
                      Check{"the upgrade station", 3, [](MainCode&) {}, true},
                      Check{"power at level 0", 4, [](MainCode&) {}, false},
                      Check{"power bought", 4, [](MainCode& m) { m.data_power_level_index = 1; }, true},
                      Check{"a carry station", 5, [](MainCode&) {}, true},
                      Check{"the second carry unlocked", 6, [](MainCode& m) { m.data_carry[1] = 1; }, false},
                      Check{"the first carry unlocked", 6, [](MainCode& m) { m.data_carry[0] = 1; }, true},
                      Check{"the day complete", 7, [](MainCode&) {}, true},
                      Check{"leaving the client", 8, [](MainCode&) {}, true}));

// Step 9 can be displayed, as TutoStep shows, yet CheckTuto has no passing condition for it.
TEST_F(Tuto, StepsOutsideTheTestedOnesNeverPass) {
  EnterDayRow(0, 0);
  for (const int step : {-1, 9, 15, 16}) EXPECT_FALSE(game->CheckTuto(step)) << step;
}

TEST_F(Tuto, AfterDayOneOnlyStepsMetOnDayOnePass) {
  EnterDayRow(1, 3);
  main->data_weight = 0.0f;
  EXPECT_FALSE(game->CheckTuto(1)) << "the tank is empty, but this is not day 1";
  EXPECT_FALSE(game->CheckTuto(3));
  EXPECT_EQ(main->data_tuto_process[1], 0);
  // The power level is not raised here, so step 4 can pass only through its recorded entry. Step
  // 3, which passes freely on day 1, is refused above because nothing was recorded for it.
  main->data_tuto_process[4] = 1;
  EXPECT_TRUE(game->CheckTuto(4)) << "met on day 1 once";
}

}  // namespace
}  // namespace washday::test
