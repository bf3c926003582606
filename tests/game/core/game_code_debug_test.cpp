/*
 * Presses the debug buttons of an entered game and checks the day row they leave in MainCode, what
 * their reset clears or keeps, and that the press itself writes the store. The tests enter the
 * game first and change MainCode's fields afterwards, so the day's entry cannot overwrite the
 * values under test. No frame runs after a press, which leaves the requested load pending for the
 * test to see.
 */
#include "tests/game/core/day_world.h"

namespace washday::test {
namespace {

struct DebugMove {
  const char* label;
  std::function<void(GameCode&)> press;
  int fromRow;
  int toRow;
};

class DebugButtons : public DayWorld, public ::testing::WithParamInterface<DebugMove> {
 protected:
  DebugButtons() {
    EnterGame();
    // Both values must come through a press unchanged, so a reset that reached beyond the day
    // would show here.
    main->data_lap_count = 2;
    main->data_money = 1234;
  }
};

TEST_P(DebugButtons, MoveToTheirDayResetItSaveAndReloadTheGame) {
  const DebugMove& move = GetParam();
  main->data_day_index = move.fromRow;
  main->data_sticked = 77;
  move.press(*game);
  EXPECT_EQ(main->data_day_index, move.toRow);
  EXPECT_EQ(main->data_sticked, 0);
  EXPECT_EQ(main->data_lap_count, 2) << "debug moves never change the lap";
  EXPECT_EQ(main->data_money, 1234);
  EXPECT_EQ(store->GetInt("data_day_index"), move.toRow) << "saved before the reload";
  EXPECT_TRUE(world.scenes().HasPendingRequests()) << "\"game\" is loaded again";
}

// One step back from row 0 gives 39 and one step on from 39 gives 0, so a move stays inside the 40
// rows.
INSTANTIATE_TEST_SUITE_P(
    Moves, DebugButtons,
    ::testing::Values(DebugMove{"RestartKeepsTheRow", [](GameCode& g) { g.PushedButtonDebug0(); }, 17, 17},
                      DebugMove{"BackFromTheFirstRowWrapsToTheLast", [](GameCode& g) { g.PushedButtonDebug2(); }, 0,
                                39},
                      DebugMove{"Back", [](GameCode& g) { g.PushedButtonDebug2(); }, 5, 4},
                      DebugMove{"OnFromTheLastRowWrapsToTheFirst", [](GameCode& g) { g.PushedButtonDebug3(); }, 39, 0},
                      DebugMove{"On", [](GameCode& g) { g.PushedButtonDebug3(); }, 5, 6}),
    [](const ::testing::TestParamInfo<DebugMove>& caseInfo) { return std::string(caseInfo.param.label); });

class NewGameButton : public DayWorld {};

TEST_F(NewGameButton, StartsOverButKeepsSettingsAndBoots) {
  EnterGame();
  main->data_day_index = 12;
  main->data_lap_count = 3;
  main->data_money = 1234;
  main->data_vib = 1;
  main->data_play_count = 5;
  game->PushedButtonDebug1();
  EXPECT_EQ(main->data_day_index, 0);
  EXPECT_EQ(main->data_lap_count, 0);
  EXPECT_EQ(main->data_money, data->FIRST_MONEY);
  EXPECT_EQ(main->data_vib, 1);
  EXPECT_EQ(main->data_play_count, 5);
  EXPECT_EQ(store->GetInt("data_money"), data->FIRST_MONEY);
}

TEST_F(NewGameButton, DoesNothingOutsideThePlayState) {
  EnterGame();
  main->data_day_index = 12;
  game->GotoFade();
  // Taken during play this press would move row 12 to 13; during the fade it must leave the row
  // and request no load.
  game->PushedButtonDebug3();
  EXPECT_EQ(main->data_day_index, 12);
  EXPECT_FALSE(world.scenes().HasPendingRequests());
}

}  // namespace
}  // namespace washday::test
