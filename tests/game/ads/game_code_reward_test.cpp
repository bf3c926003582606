// The reward dispatch of GameCode, and the whole advert flow of the behind window:
// the day controller, MaxCode and the ad mediation stand-in together.
#include <gtest/gtest.h>

#include "game/services/local_ad_mediation.h"
#include "game/services/local_services.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/game/ads/ad_world.h"
#include "tests/game/ads/advert_day_world.h"
#include "tests/game/core/day_world.h"
#include "tests/game/services/outbox_folder.h"

namespace washday::test {
namespace {

// The day world with the outside services and a MaxCode that runs: adverts load and show.
class RewardDayWorld : public AdvertDayWorld<DayWorld> {
 protected:
  explicit RewardDayWorld(std::string_view adOverrides = "{}") : AdvertDayWorld(adOverrides) {}

  // Enters the day and opens the behind window, as the next-day button does.
  void OpenBehindWindow() {
    EnterGame();
    Frames(1);
    main->data_weight = 25.7f;
    SetDayCell(0, 7, "30/10");  // 30 money for every 10 of mud: 90
    game->PushedButtonNextDay();
    ASSERT_TRUE(game->window_behind);
  }
  bool WatchEventSent() const {
    const auto events = outbox_.Events("game_analytics");
    return std::find(events.begin(), events.end(), "watch_reward:behind") != events.end();
  }
};

class FinishRewardTest : public RewardDayWorld {};

TEST_F(FinishRewardTest, OnlyTheDayEndRewardLeavesTheDay) {
  EnterGame();
  Frames(1);
  for (int type : {0, 1, 2, 99, 4, 5, 6, 8, 9, 3, -1, 100}) {
    game->FinishReward(type);
    EXPECT_EQ(main->data_day_index, 0) << type;
    EXPECT_EQ(game->state, GameCode::STATE_PLAY) << type;
  }
  game->FinishReward(7);
  EXPECT_EQ(main->data_day_index, 1) << "the next day";
  EXPECT_EQ(game->state, GameCode::STATE_FADE);
}

// Both orders in which the service may report the reward and the hiding.
class BehindAdvert : public RewardDayWorld, public ::testing::WithParamInterface<const char*> {
 protected:
  BehindAdvert() : RewardDayWorld(GetParam()) {}
};

TEST_P(BehindAdvert, TheBonusIsPaidOnceTheWatchedAdvertHasGone) {
  OpenBehindWindow();
  const int money = main->data_money;
  game->PushedButtonBehindYes();
  EXPECT_TRUE(max->rewarded_playing);
  EXPECT_TRUE(WatchEventSent());
  const float tick = game->tick_timer;
  Frames(30);
  EXPECT_EQ(game->tick_timer, tick) << "the day controller stands still while the advert plays";
  EXPECT_EQ(main->data_day_index, 0);
  ASSERT_TRUE(RunUntil([&] { return main->data_day_index == 1; }, 3.0f));
  EXPECT_EQ(main->data_money, money + 90);
  EXPECT_EQ(game->state, GameCode::STATE_FADE);
  EXPECT_FALSE(max->rewarded_playing || max->rewarded_dismissed);
}

INSTANTIATE_TEST_SUITE_P(RewardOrders, BehindAdvert,
                         ::testing::Values(R"({"ads": {"reward_after_hide": false}})",
                                           R"({"ads": {"reward_after_hide": true}})"));

TEST_F(FinishRewardTest, AnAdvertClosedEarlyPaysNothingAndTheWindowStaysOpen) {
  OpenBehindWindow();
  const int money = main->data_money;
  game->PushedButtonBehindYes();
  Frames(2);
  ASSERT_NE(mediation_.advertOnScreen(), nullptr);
  mediation_.advertOnScreen()->Close();
  Frames(2);
  EXPECT_FALSE(max->rewarded_playing || max->rewarded_dismissed);
  EXPECT_EQ(main->data_money, money);
  EXPECT_EQ(main->data_day_index, 0);
  EXPECT_TRUE(game->window_behind);
  EXPECT_EQ(game->state, GameCode::STATE_PLAY);
}

TEST_F(FinishRewardTest, DebugBuildsGrantAtOnceWithoutAnAdvertOrWatchEvent) {
  data->USE_DEBUG = 1;
  OpenBehindWindow();
  const int money = main->data_money;
  game->PushedButtonBehindYes();
  EXPECT_FALSE(max->rewarded_playing);
  EXPECT_EQ(world.Find("SimulatedAdvert"), nullptr);
  EXPECT_EQ(main->data_money, money + 90);
  EXPECT_EQ(main->data_day_index, 1);
  EXPECT_FALSE(WatchEventSent());
}

}  // namespace
}  // namespace washday::test
