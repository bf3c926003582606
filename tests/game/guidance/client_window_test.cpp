// The client and its window on a headless day: where the rows go for the missions a
// day has, a met mission paid once when collected, the client's mood, and the
// optional goal on day 1 (free) and after (for an advert).
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "game/guidance/client_code.h"
#include "tests/game/guidance/station_window_world.h"

namespace washday::test {
namespace {

// The tests write the missions into the day table, enter the day, set the washed share or the
// collected energy directly, and then press the client's buttons through the game controller.
// Enter comes after the table edits and before Washed.
class ClientWindow : public StationWindowWorld {
 protected:
  // Sets a cell of the day table by its column name.
  void SetDay(int row, const std::string& column, const std::string& value) {
    LevelTable& table = data->DATA_DAYS_TABLE;
    // A column name that matches nothing leaves the table unchanged without a failure, so a
    // misspelt name shows up only in later expectations.
    for (int c = 0; c < table.columns(); ++c) {
      if (table.columnName(c) == column) table.Set(row, c, value);
    }
  }
  // A day whose only energy missions are those given, each of kind 0 and target 2.
  void EnergyMissions(int row, const std::vector<int>& slots) {
    for (int k = 0; k < 3; ++k) {
      // All three slots are written every time, with -1 for no mission, so nothing the table held
      // before for the other slots remains.
      const bool on = std::find(slots.begin(), slots.end(), k) != slots.end();
      SetDay(row, "MissionEnergy" + std::to_string(k), on ? "0" : "-1");
      SetDay(row, "MissionEnergy" + std::to_string(k) + "Num", "2");
      SetDay(row, "MissionEnergy" + std::to_string(k) + "Money", "15");
    }
  }
  void Enter(int row = 0) {
    // The day has to be chosen before the game is entered. The row counts from zero, so row 1 is
    // day 2.
    main->data_day_index = row;
    EnterGame();
    Frames(1);
  }
  // The clean share in percent, by the count of washed patches of a day of 100.
  void Washed(int percent) {
    // With 100 patches in all, one washed patch is one percent.
    game->total_bush_count = 100;
    main->data_sticked = percent;
  }
  float RowY(const std::string& name) { return Window("ClientBase").FindChild(name)->transform().localPosition().y; }
  // Reads the object's own switch, not those of its parents, and also reaches rows that are
  // switched off.
  bool RowShown(const std::string& path) { return Window("ClientBase").FindChild(path)->activeSelf(); }

  engine::Tweens tweens_{world};  // the marks pop with tweens
};

struct Layout {
  std::vector<int> energySlots;
  bool parts;
  std::vector<float> rowY;  // of the rows shown, in order, then the header, then the optional goal
};

class ClientLayout : public ClientWindow, public ::testing::WithParamInterface<Layout> {};

TEST_P(ClientLayout, TheRowsTakeTheTopPlacesAndTheOptionalGoalFollows) {
  const Layout& c = GetParam();
  EnergyMissions(0, c.energySlots);
  SetDay(0, "MissionParts", c.parts ? "0" : "-1");
  SetDay(0, "OptionBushPercent", "90");
  Enter();
  // Opens the client's window, which places the rows.
  game->HitClient(true);
  std::vector<float> y;
  // Item0, the dirt mission, is present on any day. Items 1 to 3 stand for energy slots 0 to 2,
  // and Item4 for the parts mission. Positions are collected only for present rows, so a gap left
  // by an absent one would show in the comparison.
  for (int row = 0; row < 5; ++row) {
    const std::string item = "Item" + std::to_string(row);
    const bool present =
        row == 0 || (row == 4 ? c.parts : std::count(c.energySlots.begin(), c.energySlots.end(), row - 1) > 0);
    EXPECT_EQ(RowShown(item), present) << item;
    if (present) y.push_back(RowY(item));
  }
  y.push_back(RowY("Option"));
  y.push_back(RowY("Item5"));
  EXPECT_EQ(y, c.rowY);
}

// Rows start at -70 and step down by 90, while the header and the optional goal follow at steps of
// 60. With only energy slot 1, Item0 is at -70 and Item2 moves up to -160, then come -220 and
// -280.
INSTANTIATE_TEST_SUITE_P(Days, ClientLayout,
                         ::testing::Values(Layout{{}, false, {-70, -130, -190}},
                                           Layout{{0, 1, 2}, true, {-70, -160, -250, -340, -430, -490, -550}},
                                           Layout{{1}, false, {-70, -160, -220, -280}}));

TEST_F(ClientWindow, AMetMissionIsPaidOnceWhenCollected) {
  EnergyMissions(0, {0});
  SetDay(0, "MissionBushPercent", "40");
  SetDay(0, "MissionBushPercentMoney", "25");
  Enter();
  Washed(39);
  game->HitClient(true);
  EXPECT_FALSE(Interactable("ClientBase/Item0/Btn")) << "one patch short of the target";
  EXPECT_FALSE(RowShown("Item0/Btn/Ready"));
  EXPECT_EQ(Text("ClientBase/Item0/Btn/num"), "GET\n25");
  // The window is closed and opened again around the change, so the next checks read rows filled
  // in for 40 percent.
  game->HitClient(false);
  Washed(40);
  game->HitClient(true);
  EXPECT_TRUE(Interactable("ClientBase/Item0/Btn")) << "exactly at the target";
  EXPECT_TRUE(RowShown("Item0/Btn/Ready")) << "the met mission's coin mark asks for the press";
  engine::Transform& mark = Window("ClientBase").FindChild("Item0/Btn/Ready")->transform();
  const float rest = mark.localPosition().y;
  float highest = rest;
  // The height is read before each frame, so the first sample is the resting place and the peak is
  // caught wherever it falls in the 15 frames.
  for (int frame = 0; frame < 15; ++frame, Frames(1)) highest = std::max(highest, mark.localPosition().y);
  EXPECT_GT(highest, rest + 10.0f) << "the mark pops";
  const int money = main->data_money;
  game->PushedButtonClient(0);
  // The second press finds the mission already collected and must add nothing, so the total rises
  // by 25 and not 50.
  game->PushedButtonClient(0);
  EXPECT_EQ(main->data_money, money + 25);
  EXPECT_EQ(main->data_mission_bush_percent, 1);
  // The default of -1 tells a value that was never saved from a saved 0 or 1.
  EXPECT_EQ(store->GetInt("data_mission_bush_percent", -1), 1);
  EXPECT_FALSE(Interactable("ClientBase/Item0/Btn"));
  EXPECT_TRUE(RowShown("Item0/Check"));
  EXPECT_FALSE(RowShown("Item0/Btn/Ready"));
  // Kind 0 reaches the target of 2 that EnergyMissions sets. Button 1 belongs to energy slot 0,
  // whose reward is 15.
  main->data_get_energy[0] = 2;
  game->PushedButtonClient(1);
  EXPECT_EQ(main->data_money, money + 25 + 15);
  EXPECT_EQ(game->CheckComplete(1), 0) << "nothing met is left unpaid";
}

TEST_F(ClientWindow, TheMoodFollowsTheMissionsWithinASecond) {
  EnergyMissions(1, {0});
  SetDay(1, "MissionBushPercent", "40");
  // Registered before Enter, because entering day 2 builds this scene. The four moods hang under
  // Info/base, where the lambda below looks for them.
  scenes->builders["day2"] = [](engine::World& w) {
    engine::Object& client = w.CreateObject("Client");
    engine::Object& info = w.CreateObject("Info", &client);
    engine::Object& base = w.CreateObject("base", &info);
    for (const char* mood : {"Message", "Cry", "Check", "Happy"}) w.CreateObject(mood, &base);
    client.AddComponent<ClientCode>().objectInfo = info;
  };
  Enter(1);
  ClientCode& client = *world.Find("Client")->GetComponent<ClientCode>();
  // Gives the first active mood in list order, or "none" if all are off.
  const auto mood = [&] {
    for (const char* name : {"Message", "Cry", "Check", "Happy"}) {
      if (client.objectInfo->FindChild(std::string("base/") + name)->activeSelf()) return std::string(name);
    }
    return std::string("none");
  };
  EXPECT_EQ(mood(), "Cry") << "day 2 waits crying";
  Washed(40);
  // The client is given 31 frames after each change, since its mood need not follow in the same
  // frame.
  Frames(31);
  EXPECT_EQ(client.status, ClientCode::STATUS_CHECK);
  EXPECT_EQ(mood(), "Check");
  // Collecting the dirt reward leaves nothing to collect while the energy mission is still at 0 of
  // 2, so the mood falls back from Check to Cry.
  game->PushedButtonClient(0);
  Frames(31);
  EXPECT_EQ(mood(), "Cry") << "the energy mission is still open";
  main->data_get_energy[0] = 2;
  Frames(31);
  EXPECT_EQ(mood(), "Check");
  // Both missions are now paid, which is what turns Check into Happy.
  game->PushedButtonClient(1);
  Frames(31);
  EXPECT_EQ(mood(), "Happy");
  main->data_get_energy[0] = 0;  // nothing changes the client for the rest of the day
  Frames(31);
  EXPECT_EQ(client.status, ClientCode::STATUS_HAPPY);
}

TEST_F(ClientWindow, OnDayOneTheOptionalGoalIsPaidWithoutAnAdvert) {
  SetDay(0, "OptionBushPercent", "90");
  SetDay(0, "OptionBushPercentMoney", "43");
  Enter(0);
  Washed(90);
  game->HitClient(true);
  // The button has two faces: the icon when the goal is free, and the play sign when it costs an
  // advert.
  EXPECT_TRUE(RowShown("Item5/Btn/icon"));
  EXPECT_FALSE(RowShown("Item5/Btn/play"));
  EXPECT_TRUE(Interactable("ClientBase/Item5/Btn"));
  const int money = main->data_money;
  game->PushedButtonClient(5);
  EXPECT_FALSE(AdvertPlaying());
  EXPECT_EQ(main->data_money, money + 43);
  EXPECT_EQ(main->data_option_bush_percent, 1);
  game->PushedButtonClient(5);
  EXPECT_EQ(main->data_money, money + 43) << "paid once";
  EXPECT_TRUE(RowShown("Item5/Check"));
}

TEST_F(ClientWindow, AfterDayOneTheOptionalGoalCostsAnAdvert) {
  SetDay(1, "OptionBushPercent", "90");
  SetDay(1, "OptionBushPercentMoney", "60");
  Enter(1);
  Washed(90);
  game->HitClient(true);
  EXPECT_TRUE(RowShown("Item5/Btn/play"));
  EXPECT_FALSE(RowShown("Item5/Btn/icon"));
  const int money = main->data_money;
  game->PushedButtonClient(5);
  EXPECT_TRUE(AdvertPlaying());
  EXPECT_TRUE(EventSent("watch_reward:optional"));
  // Pressing only starts the advert. The 60 is added and the goal marked as taken once it has been
  // watched.
  EXPECT_EQ(main->data_money, money);
  WatchAdvert();
  EXPECT_EQ(main->data_money, money + 60);
  EXPECT_EQ(main->data_option_bush_percent, 1);
  EXPECT_TRUE(RowShown("Item5/Check"));
}

TEST_F(ClientWindow, AfterDayOneWithAdvertsOnButNoneReadyTheOptionalGoalWaits) {
  SetDay(1, "OptionBushPercent", "90");
  Enter(1);
  // Above the target of 90, so the missing advert is the only thing that can hold the reward back.
  Washed(95);
  data->USE_DEBUG = 1;  // a debug build asks for no advert: none can be shown
  const int money = main->data_money;
  game->PushedButtonClient(5);
  EXPECT_FALSE(AdvertPlaying());
  EXPECT_EQ(main->data_money, money);
  EXPECT_EQ(main->data_option_bush_percent, 0) << "the player may press again";
  AdvertsOff();
  // The same press as before now succeeds, which shows that the refused one did not use up the
  // goal.
  game->PushedButtonClient(5);
  EXPECT_EQ(main->data_option_bush_percent, 1) << "with adverts off it is granted at once";
}

}  // namespace
}  // namespace washday::test
