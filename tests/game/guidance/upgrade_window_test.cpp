// The upgrade window on a headless day: what each row shows for the purse it is paid
// from, buying a level, the limit day, the advert offer, a group of eight completed,
// the last row of the table, and opening and closing the window.
#include <gtest/gtest.h>

#include "tests/game/guidance/station_window_world.h"

namespace washday::test {
namespace {

// Indexed by upgrade type, 0 to 2. Entry 0 names the price column, entry 1 the limit day column,
// and the last entry ends the advert event, as in "watch_reward:upgrade_range" for type 1.
const char* const kColumns[3][4] = {{"PowerUseEnergy", "PowerLimitDay", "PowerStarPoint", "upgrade_power"},
                                    {"RangeMoney", "RangeLimitDay", "RangeStarPoint", "upgrade_range"},
                                    {"CapacityMoney", "CapacityLimitDay", "CapacityStarPoint", "upgrade_capacity"}};

// The tests write their table cells before entering the day and their purses and levels after it,
// then call the window's handlers directly. Purse and Level hide which saved field belongs to
// which upgrade type, so one test body can serve the three rows.
class UpgradeWindow : public StationWindowWorld {
 protected:
  // Finds the column by name and stores the number as text. A name that matches no column changes
  // nothing and reports nothing, so a misspelt one leaves the table's own value in the test.
  void SetPlayerCell(int row, const std::string& column, int value) {
    LevelTable& table = data->DATA_PLAYER0_TABLE;
    for (int c = 0; c < table.columns(); ++c) {
      if (table.columnName(c) == column) table.Set(row, c, std::to_string(value));
    }
  }
  void Enter() {
    EnterGame();
    Frames(1);
  }
  // Returns a reference, so tests can both fill and read the purse. Range and capacity share
  // data_money: buying one lowers what is left for the other.
  int& Purse(int type) { return type == GameCode::UPGRADE_POWER ? main->data_energy[0] : main->data_money; }
  // The level is a zero-based index that also picks the table row: at level 0 the price and limit
  // day come from row 0, and buying moves the index to 1.
  int& Level(int type) {
    if (type == GameCode::UPGRADE_POWER) return main->data_power_level_index;
    return type == GameCode::UPGRADE_RANGE ? main->data_range_level_index : main->data_capacity_level_index;
  }
  // The second argument is appended as it is and must start with a slash: type 1 with "/Btn/num"
  // looks up "Item1/Btn/num".
  engine::Object& Row(int type, const std::string& below = "") {
    engine::Object* row = Window("UpgradeBase").FindChild("Item" + std::to_string(type) + below);
    EXPECT_NE(row, nullptr) << type << below;
    return *row;
  }
  bool RowShown(int type, const std::string& below) { return Row(type, below).activeSelf(); }
  float SliderValue(int type) { return Row(type, "/Slider").GetComponent<engine::Slider>()->value(); }
  // A star is lit when its image component is enabled. Its object's active flag plays no part.
  std::vector<int> LitStars(int type) {
    std::vector<int> lit;
    for (int k = 0; k < 8; ++k) {
      if (Row(type, "/Slider/Group_Star/Star" + std::to_string(k)).GetComponent<engine::UiImage>()->enabled()) {
        lit.push_back(k);
      }
    }
    return lit;
  }
};

struct PurseCase {
  int type;
  int price;
  int purse;
};

class UpgradeRowPurse : public UpgradeWindow, public ::testing::WithParamInterface<PurseCase> {};

TEST_P(UpgradeRowPurse, ShowsThePriceWhenAffordableAndTheVideoIconWhenNot) {
  const PurseCase& c = GetParam();
  SetPlayerCell(0, kColumns[c.type][0], c.price);
  Enter();
  // The purse is set before the window opens, because HitUpgrade draws the rows from the purse it
  // finds.
  Purse(c.type) = c.purse;
  game->HitUpgrade(true);
  // A purse equal to the price is enough: 120 buys at 120, while 119 shows the video icon.
  const bool affordable = c.purse >= c.price;
  EXPECT_EQ(RowShown(c.type, "/Btn/play"), !affordable);
  if (c.type == GameCode::UPGRADE_POWER) {
    EXPECT_EQ(RowShown(c.type, "/Btn/energy"), affordable);
    // The price text is checked even when its icon is hidden, so a purse of 2 against a price of 3
    // must still give "x 3".
    EXPECT_EQ(Row(c.type, "/Btn/energy/text").GetComponent<engine::UiText>()->text, "x " + std::to_string(c.price));
  } else {
    EXPECT_EQ(RowShown(c.type, "/Btn/icon"), affordable);
    EXPECT_EQ(RowShown(c.type, "/Btn/num"), affordable);
    EXPECT_EQ(Row(c.type, "/Btn/num").GetComponent<engine::UiText>()->text, std::to_string(c.price));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, UpgradeRowPurse,
                         ::testing::Values(PurseCase{0, 3, 2}, PurseCase{0, 3, 3}, PurseCase{0, 3, 9},
                                           PurseCase{1, 120, 119}, PurseCase{1, 120, 120}, PurseCase{2, 80, 79},
                                           PurseCase{2, 80, 500}));

class UpgradeRowType : public UpgradeWindow, public ::testing::WithParamInterface<int> {};

// Only the price in row 0 is set. The final check on the video icon therefore needs the table's
// own price in row 1 to be above the empty purse.
TEST_P(UpgradeRowType, APurseEqualToThePriceBuysTheLevelAndLeavesNothing) {
  const int type = GetParam();
  SetPlayerCell(0, kColumns[type][0], 7);
  Enter();
  Purse(type) = 7;
  game->HitUpgrade(true);
  game->PushedButtonUpgrade(type);
  EXPECT_EQ(Level(type), 1);
  EXPECT_EQ(Purse(type), 0);
  EXPECT_FALSE(AdvertPlaying());
  // The key is put together from the type, for example "data_range_level_index" for type 1. The
  // default of -1 tells a key that was never saved from a saved level.
  EXPECT_EQ(store->GetInt(std::string(type == 0   ? "data_power"
                                      : type == 1 ? "data_range"
                                                  : "data_capacity") +
                              "_level_index",
                          -1),
            1)
      << "saved at once";
  EXPECT_TRUE(RowShown(type, "/Btn/play")) << "the next level is not affordable";
}

TEST_P(UpgradeRowType, AnUnaffordableRowOffersTheLevelForAnAdvertAndGrantsItWhenWatched) {
  const int type = GetParam();
  Enter();
  Purse(type) = 0;
  game->HitUpgrade(true);
  game->PushedButtonUpgrade(type);
  EXPECT_TRUE(AdvertPlaying());
  EXPECT_TRUE(EventSent(std::string("watch_reward:") + kColumns[type][3]));
  // The reward numbers for the three rows are 4, 5 and 6, in the order of the types. FinishReward
  // takes the same numbers.
  EXPECT_EQ(game->reward_type, 4 + type);
  EXPECT_EQ(Level(type), 0) << "nothing before the advert pays";
  WatchAdvert();
  EXPECT_EQ(Level(type), 1);
  EXPECT_EQ(Purse(type), 0) << "a rewarded level costs nothing";
  EXPECT_TRUE(game->window_upgrade) << "the window stays open";
}

// The window is not opened in this test, so the press handler has to work from the saved level and
// purse alone.
TEST_P(UpgradeRowType, WithoutAnAdvertTheUnaffordableLevelIsGrantedAtOnce) {
  const int type = GetParam();
  Enter();
  AdvertsOff();
  Purse(type) = 0;
  game->PushedButtonUpgrade(type);
  EXPECT_FALSE(AdvertPlaying());
  EXPECT_EQ(Level(type), 1);
  EXPECT_EQ(Purse(type), 0);
}

// The grant hangs on the finished advert and not on the window, so closing it in between must not
// lose the level.
TEST_P(UpgradeRowType, ARewardThatArrivesAfterTheWindowClosedStillGrantsTheLevel) {
  const int type = GetParam();
  Enter();
  Purse(type) = 0;
  game->HitUpgrade(true);
  game->PushedButtonUpgrade(type);
  ASSERT_TRUE(AdvertPlaying());
  game->HitUpgrade(false);  // the player was pushed out of the zone meanwhile
  WatchAdvert();
  EXPECT_FALSE(game->window_upgrade);
  EXPECT_EQ(Level(type), 1);
}

TEST_P(UpgradeRowType, TheLastRowOfThePlayerTableIsNeverPassed) {
  const int type = GetParam();
  Enter();
  AdvertsOff();
  // This is the last valid row index; one level more would read past the end of the table.
  Level(type) = DataCode::PLAYER0_MAX - 1;
  Purse(type) = 999999;
  game->HitUpgrade(true);
  EXPECT_FALSE(Interactable("UpgradeBase/Item" + std::to_string(type) + "/Btn"));
  game->PushedButtonUpgrade(type);
  // Calls the reward path directly, because a grant could pass the limit even when the button
  // refuses. Neither path may raise the level or charge the purse.
  game->FinishReward(4 + type);
  EXPECT_EQ(Level(type), DataCode::PLAYER0_MAX - 1);
  EXPECT_EQ(Purse(type), 999999);
}

INSTANTIATE_TEST_SUITE_P(Rows, UpgradeRowType, ::testing::Values(0, 1, 2));

// The limit day itself counts as open: on day 2 the limits 1 and 2 unlock the row and 3 does not.
struct LimitCase {
  int limitDay;  // of the next level; the day entered is day number 2
  bool unlocked;
};

class UpgradeLimitDay : public UpgradeWindow, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(UpgradeLimitDay, TheRowOpensOnItsLimitDay) {
  const LimitCase& c = GetParam();
  for (int type = 0; type < 3; ++type) SetPlayerCell(0, kColumns[type][1], c.limitDay);
  main->data_day_index = 1;
  Enter();
  ASSERT_EQ(game->Day(), 2);
  game->HitUpgrade(true);
  for (int type = 0; type < 3; ++type) {
    // Refilled for each type, since range and capacity draw on the same money. It must also cover
    // the price in row 0, or an open row would start an advert and fail the last check.
    Purse(type) = 999;
    EXPECT_EQ(Interactable("UpgradeBase/Item" + std::to_string(type) + "/Btn"), c.unlocked) << type;
    game->PushedButtonUpgrade(type);
    EXPECT_EQ(Level(type), c.unlocked ? 1 : 0) << type;
    EXPECT_FALSE(AdvertPlaying());
  }
}

INSTANTIATE_TEST_SUITE_P(Days, UpgradeLimitDay,
                         ::testing::Values(LimitCase{1, true}, LimitCase{2, true}, LimitCase{3, false}));

TEST_F(UpgradeWindow, CompletingAGroupOfEightHoldsTheFullSliderForASecond) {
  // Levels 7 → 8 close group 0; group 0 lights stars 2 and 5, group 1 star 0.
  for (int row = 0; row < 16; ++row) SetPlayerCell(row, "RangeStarPoint", row == 2 || row == 5 || row == 8 ? 1 : 0);
  // Opens the rows around the group boundary on the first day. Without this, the limit day of row
  // 7 could block the purchase under test.
  for (int row = 0; row < 10; ++row) SetPlayerCell(row, "RangeLimitDay", 1);
  Enter();
  main->data_range_level_index = 7;
  main->data_money = 999;
  game->HitUpgrade(true);
  // The slider shows the position inside the group of eight: level 7 reads 7. Level 8 would read
  // 0, but the completed group is held at 8 first.
  EXPECT_EQ(SliderValue(1), 7.0f);
  game->PushedButtonUpgrade(GameCode::UPGRADE_RANGE);
  EXPECT_EQ(main->data_range_level_index, 8);
  EXPECT_EQ(SliderValue(1), 8.0f);
  EXPECT_EQ(LitStars(1), (std::vector<int>{2, 5}));
  EXPECT_TRUE(game->objectUIUpgradeNonTouch->activeSelf()) << "touches are held off";
  // The hold must still be on after 20 frames and over after 35 in all, which leaves room around
  // its exact end.
  Frames(20);
  EXPECT_TRUE(game->objectUIUpgradeNonTouch->activeSelf());
  Frames(15);
  EXPECT_FALSE(game->objectUIUpgradeNonTouch->activeSelf());
  EXPECT_EQ(SliderValue(1), 0.0f);
  // Row 8 is the first row of group 1, so its star point lights star 0 and the stars of group 0 go
  // out.
  EXPECT_EQ(LitStars(1), (std::vector<int>{0}));
}

TEST_F(UpgradeWindow, MoneyCollectedWhileOpenSwitchesTheMoneyRows) {
  SetPlayerCell(0, "RangeMoney", 50);
  SetPlayerCell(0, "CapacityMoney", 60);
  Enter();
  main->data_money = 0;
  game->HitUpgrade(true);
  EXPECT_TRUE(RowShown(1, "/Btn/play"));
  // 55 covers the range price of 50 but not the capacity price of 60, and 5 more reaches 60
  // exactly. The window is not reopened in between, so GetMoney itself must refresh the rows.
  game->GetMoney(55);
  EXPECT_TRUE(RowShown(1, "/Btn/icon"));
  EXPECT_TRUE(RowShown(2, "/Btn/play"));
  game->GetMoney(5);
  EXPECT_TRUE(RowShown(2, "/Btn/num"));
}

TEST_F(UpgradeWindow, OpensOnceAndClosesByLeavingOrByItsButton) {
  Enter();
  MyselfCode& player = *game->objectMyself->GetComponent<MyselfCode>();
  game->HitUpgrade(true);
  // A second opening while the window is open must leave it open, with the camera mode still at 0.
  game->HitUpgrade(true);
  EXPECT_TRUE(game->window_upgrade);
  EXPECT_EQ(player.main_camera_sift_mode, 0);
  game->HitUpgrade(false);
  EXPECT_FALSE(game->window_upgrade);
  EXPECT_EQ(player.main_camera_sift_mode, 1);
  game->HitUpgrade(true);
  game->PushedButtonUpgradeClose();
  EXPECT_FALSE(game->window_upgrade);
  // Neither opening nor closing writes 5, so finding it unchanged proves that the closing steps
  // did not run a second time.
  player.main_camera_sift_mode = 5;
  game->HitUpgrade(false);  // leaving after the button closed it changes nothing
  EXPECT_EQ(player.main_camera_sift_mode, 5);
}

TEST_F(UpgradeWindow, PressesOutsidePlayChangeNothing) {
  Enter();
  AdvertsOff();
  main->data_money = 999;
  game->HitUpgrade(true);
  // The state changes only after the window is open. With adverts off and 999 in the purse, a
  // press that got through would show up at once as a changed level.
  game->state = GameCode::STATE_FADE;
  game->PushedButtonUpgrade(GameCode::UPGRADE_RANGE);
  game->PushedButtonUpgradeClose();
  EXPECT_EQ(main->data_range_level_index, 0);
  EXPECT_EQ(main->data_money, 999);
  EXPECT_TRUE(game->window_upgrade);
}

}  // namespace
}  // namespace washday::test
