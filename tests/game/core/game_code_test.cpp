/*
 * Drives the day controller in a headless world from entering a day to leaving it: setup, mission
 * test, completion banner, the bonus for the weight still in the tank, the scene that follows, and
 * the save on suspend. Tests write cells of the day table and fields of MainCode, run frames or
 * press buttons, then read the outcome from those fields, the scene objects and the store. Cells
 * and fields that the entry depends on have to be set before EnterGame. Waits are counted in
 * frames of 1/30 s, with a few spare frames past each delay.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/core/day_world.h"

namespace washday::test {
namespace {

// Day-table columns the day controller reads.
constexpr int kDay = 1, kProduction = 7, kBushPercent = 9, kEnergy0 = 11, kEnergy0Num = 12, kEnergy1 = 14,
              kEnergy2 = 17, kEnergy2Num = 18, kParts = 20, kPartsNum = 21;

class GameCodeTest : public DayWorld {
 protected:
  // Row 0 with only the dirt mission.
  void OnlyDirtMission() {
    // A kind of -1 leaves that mission out of the day, so the dirt share of 50 percent is all that
    // remains to be met.
    for (int column : {kEnergy0, kEnergy1, kEnergy2, kParts}) SetDayCell(0, column, "-1");
    SetDayCell(0, kBushPercent, "50");
  }
  // A banner label at the path the day-complete sequence writes to.
  void WithBanner() {
    // The hook runs inside the builder of "game", so it must be set before EnterGame, and a later
    // load of the scene builds a new banner as well.
    prepareGame = [](GameCode& gameCode) {
      engine::World& w = gameCode.world();
      engine::Object& base = w.CreateObject("DayCompleteBase");
      engine::Object& banner = w.CreateObject("prefabDayComplete", &base);
      engine::Object& complete = w.CreateObject("Complete", &banner);
      w.CreateObject("Day", &complete).AddComponent<engine::UiText>();
      gameCode.objectUIDayCompleteBase = base;
    };
  }
  // Looks the label up at each call, because a reload of "game" replaces the banner objects and a
  // kept reference would dangle.
  engine::UiText& BannerLabel() {
    return *world.Find("DayCompleteBase")->FindChild("prefabDayComplete/Complete/Day")->GetComponent<engine::UiText>();
  }
};

TEST_F(GameCodeTest, FirstEntrySetsTheDayUpAndShowsItsNumber) {
  EnterGame();
  EXPECT_EQ(main->data_day_first, 1);
  EXPECT_EQ(main->data_day_play_count[0], 1);
  EXPECT_EQ(main->data_bush_status[4095], 1);  // every cell dirty
  EXPECT_EQ(world.Find("DayLabel")->GetComponent<engine::UiText>()->text,
            "DAY " + std::to_string(data->getDataDays_Day(0)));
  EXPECT_TRUE(world.scenes().IsLoaded("day" + std::to_string(data->getDataDays_Day(0))));
}

TEST_F(GameCodeTest, DirtOnlyDayCompletesOnceAlsoAfterARestart) {
  OnlyDirtMission();
  WithBanner();
  EnterGame();
  Frames(2);  // null state, then the first play step: an empty field is all clean
  EXPECT_EQ(main->data_complete, 1);
  EXPECT_EQ(BannerLabel().text, "DAY <size=120%>" + std::to_string(data->getDataDays_Day(0)) + "</size>");
  // Find passes over inactive objects: null here means the group is still hidden, not that it is
  // gone.
  EXPECT_EQ(world.Find("NextDayBase"), nullptr);
  // 95 frames are about 3.17 s, just past the 3 s delay.
  Frames(95);  // the next-day group shows 3 s later
  EXPECT_NE(world.Find("NextDayBase"), nullptr);

  // Entering the completed day again shows only the next-day group, after 3 s.
  world.scenes().LoadScene("game");
  Frames(2);
  // Emptied so that a second run of the banner sequence would be noticed: it would write the day's
  // text here again.
  BannerLabel().text.clear();
  Frames(10);
  EXPECT_EQ(BannerLabel().text, "");
  EXPECT_EQ(world.Find("NextDayBase"), nullptr);  // hidden until then
  Frames(90);
  EXPECT_NE(world.Find("NextDayBase"), nullptr);
}

TEST_F(GameCodeTest, MissionTestCountsOnlyTheMissionsTheDayHas) {
  OnlyDirtMission();
  EnterGame();
  // With 100 cells and a target of 50 percent, 49 washed cells leave the day open (0) and the 50th
  // completes it (-1).
  game->total_bush_count = 100;
  main->data_sticked = 49;
  EXPECT_EQ(game->CheckComplete(0), 0);
  main->data_sticked = 50;
  EXPECT_EQ(game->CheckComplete(0), -1);
  // Mode 1 reports the dirt mission, now met, as 1 until its flag in MainCode is set, and as 0
  // from then on.
  EXPECT_EQ(game->CheckComplete(1), 1);
  main->data_mission_bush_percent = 1;
  EXPECT_EQ(game->CheckComplete(1), 0);
  EXPECT_EQ(game->CheckComplete(2), 0);

  // Energy mission 1 has no kind and is skipped; mission 2 is required.
  SetDayCell(0, kEnergy2, "3");
  SetDayCell(0, kEnergy2Num, "2");
  // The kind in the cell is the index of the counter: kind 3 with a target of 2 reads
  // data_get_energy[3], so 1 is too few and 2 is enough.
  main->data_get_energy[3] = 1;
  EXPECT_EQ(game->CheckComplete(0), 0);
  main->data_get_energy[3] = 2;
  EXPECT_EQ(game->CheckComplete(0), -1);
  EXPECT_EQ(game->CheckComplete(1), 1);

  // Parts are never collected: a parts mission completes only with a target of 0.
  SetDayCell(0, kParts, "0");
  SetDayCell(0, kPartsNum, "1");
  EXPECT_EQ(game->CheckComplete(0), 0);
  SetDayCell(0, kPartsNum, "0");
  EXPECT_EQ(game->CheckComplete(0), -1);
}

// Bad cells used to send the game back to "main" (boot objects piling up) or fail every
// frame; now the day plays as its row's day and a mission of no counter is left out.
struct BadDayCell {
  const char* name;
  int column;
  const char* cell;
  const char* logged;
};

class BadDayCellTest : public GameCodeTest, public ::testing::WithParamInterface<BadDayCell> {};

TEST_P(BadDayCellTest, LeavesADayThatPlaysAndCompletes) {
  OnlyDirtMission();
  SetDayCell(0, GetParam().column, GetParam().cell);
  // Cleared before the entry, so the count below holds just the errors of this day, including
  // those logged while it is set up.
  engine::Log::ClearRecorded();
  EnterGame();
  // As many washed cells as the field has meets the dirt target, so a day that stays open can be
  // blamed on the bad cell.
  main->data_sticked = game->total_bush_count;
  Frames(3);
  EXPECT_EQ(main->data_complete, 1);
  EXPECT_EQ(world.FindObjectsOfType<MainCode>(true).size(), 1u) << "no second boot";
  EXPECT_TRUE(world.scenes().IsLoaded("day1"));
  size_t matching = 0;
  for (const std::string& error : engine::Log::Errors()) matching += error.find(GetParam().logged) != std::string::npos;
  EXPECT_EQ(matching, 1u) << "logged once, not every frame";
}

INSTANTIATE_TEST_SUITE_P(
    Cells, BadDayCellTest,
    ::testing::Values(BadDayCell{"DayNotANumber", kDay, "x", "playing it as day 1"},
                      BadDayCell{"DayPastTheLap", kDay, "99", "playing it as day 1"},
                      BadDayCell{"DayZero", kDay, "0", "playing it as day 1"},
                      BadDayCell{"KindPastTheCounters", kEnergy0, "16", "MissionEnergy0 16 is no counter"},
                      BadDayCell{"KindNegative", kEnergy2, "-7", "MissionEnergy2 -7 is no counter"},
                      BadDayCell{"PartsKindPastTheCounters", kParts, "400", "MissionParts 400 is no counter"}),
    [](const auto& param) { return std::string(param.param.name); });

// The cell "30/10" pays 30 for each started 10 of weight: 25.7 / 10 = 2.57 rounds up to 3 steps,
// so 90, while 20.0 is exactly 2 steps, so 60.
TEST_F(GameCodeTest, BehindBonusPaysProductionStepsRoundedUp) {
  EnterGame();
  SetDayCell(0, kProduction, "30/10");
  main->data_weight = 25.7f;
  game->UpdateUIBehindBase();
  EXPECT_EQ(game->behind_money, 90);
  main->data_weight = 20.0f;
  game->UpdateUIBehindBase();
  EXPECT_EQ(game->behind_money, 60);
}

TEST_F(GameCodeTest, BehindYesWithoutAnAdvertPaysAtOnceAndNoPaysNothing) {
  EnterGame();
  Frames(1);
  SetDayCell(0, kProduction, "30/10");
  main->data_weight = 25.7f;
  const int money = main->data_money;
  game->PushedButtonNextDay();
  EXPECT_TRUE(game->window_behind);
  // No advert is ready in this world, so the press itself must pay, start the fade and move on to
  // row 1; no frame runs before the checks.
  game->PushedButtonBehindYes();
  EXPECT_EQ(main->data_money, money + 90);
  EXPECT_EQ(game->state, GameCode::STATE_FADE);
  EXPECT_EQ(main->data_day_index, 1);
}

TEST_F(GameCodeTest, BehindNoLeavesWithoutTheBonus) {
  EnterGame();
  Frames(1);
  main->data_weight = 25.7f;
  const int money = main->data_money;
  game->PushedButtonNextDay();
  game->PushedButtonBehindNo();
  EXPECT_EQ(main->data_money, money);
  EXPECT_EQ(main->data_day_index, 1);
  EXPECT_EQ(main->data_weight, 0.0f);  // the day reset emptied the tank
}

TEST_F(GameCodeTest, LeavingTheLastRowStartsANewLapAndShowsTheLapScene) {
  scenes->builders["lapClear"] = [](engine::World&) {};
  main->data_day_index = 39;
  main->data_power_level_index = 5;
  EnterGame();
  Frames(1);
  // Row 0 is where the new lap lands. It gets a valid day number, yet the lap scene must be chosen
  // over an interlude.
  SetDayCell(0, kDay, "1");
  game->NextDay(0);
  EXPECT_EQ(main->data_lap_count, 1);
  EXPECT_EQ(main->data_day_index, 0);
  EXPECT_EQ(main->data_day_complete_count[39], 1);
  Frames(62);  // the 2 s fade
  EXPECT_EQ(world.scenes().activeSceneName(), "lapClear");
  EXPECT_EQ(main->data_power_level_index, 0);  // the new lap starts from the first levels
}

TEST_F(GameCodeTest, InterludeFollowsTheNextDayNumber) {
  struct Case {
    int nextDay;
    const char* scene;
  };
  // Days 2, 3, 7 and 10 have an interlude of their own; 11 and 1 stand for the rest and fall back
  // to "NextDay3".
  for (const Case& c : {Case{2, "NextDay2"}, Case{3, "NextDay3"}, Case{7, "NextDay7"}, Case{10, "NextDay10"},
                        Case{11, "NextDay3"}, Case{1, "NextDay3"}}) {
    scenes->builders[c.scene] = [](engine::World&) {};
    // The world is shared by all rounds, so the fields the last NextDay changed are put back:
    // leaving row 4 leads to row 5, whose day number the case sets.
    main->data_day_index = 4;
    main->data_lap_count = 0;
    main->data_day_first = 0;
    EnterGame();
    Frames(1);
    SetDayCell(5, kDay, std::to_string(c.nextDay));
    game->NextDay(0);
    Frames(62);
    EXPECT_EQ(world.scenes().activeSceneName(), c.scene) << "day " << c.nextDay;
  }
}

TEST_F(GameCodeTest, SuspendDuringPlaySavesTheFieldAndProgress) {
  EnterGame();
  Frames(1);
  // The entry made every cell dirty (1), so a 0 at byte 7 of the file can come only from this
  // change, written out by the pause.
  main->data_bush_status[7] = 0;
  main->data_money = 4321;
  world.SendApplicationPause(true);
  EXPECT_EQ(store->GetInt("data_money"), 4321);
  const auto bytes = engine::ReadBinaryFile(folder / "save_bush_data.bytes");
  ASSERT_TRUE(bytes);
  EXPECT_EQ((*bytes)[7], 0);
}

}  // namespace
}  // namespace washday::test
