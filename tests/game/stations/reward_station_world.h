#pragma once
// The play day of the station tests with the outside services and an advert that
// can be shown: MaxCode runs over the ad mediation stand-in, the game analytics
// stand-in writes its events to an outbox, and the game scene has the boost window
// and the current-boost bar with every child the day controller reaches for.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/anim/animation.h"
#include "engine/data/scene_file.h"
#include "engine/ui/button.h"
#include "game/services/local_ad_mediation.h"
#include "game/services/local_services.h"
#include "tests/game/ads/ad_world.h"
#include "tests/game/ads/advert_day_world.h"
#include "tests/game/cleaning/play_world.h"
#include "tests/game/services/outbox_folder.h"

namespace washday::test {

class RewardStationWorld : public AdvertDayWorld<PlayWorld> {
 protected:
  RewardStationWorld() {
    LayoutFile{}.WriteRow(assets(), 0);  // a day without dirt
    prepareDay = [this](GameCode& gameCode) { BuildWindows(gameCode); };
  }

  // The same day scene whatever the day number: the objects of a scene file, as daygen writes them.
  void DayScene(const std::string& objectsJson) {
    const auto file = std::make_shared<engine::FileTemplate>(
        engine::ParseSceneText(R"({"objects": )" + objectsJson + "}", "test day", false));
    for (int day = 1; day <= 40; ++day) {
      scenes->builders["day" + std::to_string(day)] = [file](engine::World& w) { engine::Instantiate(w, *file); };
    }
  }
  void SetDay(int dayValue) { SetCell(data->DATA_DAYS_TABLE, 0, "Day", std::to_string(dayValue)); }

  // Lets the simulated advert on screen run to its end and pay.
  void WatchAdvertToTheEnd() {
    ASSERT_TRUE(max->rewarded_playing);
    ASSERT_TRUE(RunUntil([&] { return !max->rewarded_playing; }, 30.0f));
    Frames(1);  // the day controller grants it in the frame after
  }
  bool WatchEventSent(const std::string& label) const {
    const auto events = outbox_.Events("game_analytics");
    return std::find(events.begin(), events.end(), "watch_reward:" + label) != events.end();
  }

  engine::Object& BoostWindow() { return *world.Find("BoostBase"); }
  bool Shown(const std::string& path) {
    engine::Object* child = BoostWindow().FindChild(path);
    return child && child->activeSelf();
  }
  engine::Button& BoostButton() { return *BoostWindow().FindChild("boostButton")->GetComponent<engine::Button>(); }
  // The icons shown in the current-boost bar's cells, in order.
  std::vector<std::string> BarCells() {
    std::vector<std::string> icons;
    engine::Object& bar = *world.Find("CurrentBoostBase");
    for (const char* cell : {"Cell0", "Cell1", "Cell2"}) {
      engine::Object* shown = bar.FindChild(cell);
      if (!shown->activeSelf()) continue;
      for (const char* icon : {"range", "speed", "capacity"}) {
        if (shown->FindChild(icon)->activeSelf()) icons.push_back(icon);
      }
    }
    return icons;
  }

 private:
  void BuildWindows(GameCode& gameCode) {
    engine::World& w = gameCode.world();
    engine::Object& window = w.CreateObject("BoostBase");
    window.AddComponent<engine::Animation>().clips = {"anim_ui_boost_base_in", "anim_ui_boost_base_out"};
    engine::Object& button = w.CreateObject("boostButton", &window);
    button.AddComponent<engine::Button>();
    for (const char* child : {"icon", "num", "text_free"}) w.CreateObject(child, &button);
    for (const char* child : {"Range", "Speed", "Capacity1", "Capacity2"}) w.CreateObject(child, &window);
    gameCode.objectUIBoostBase = window;
    engine::Object& bar = w.CreateObject("CurrentBoostBase");
    for (const char* cell : {"Cell0", "Cell1", "Cell2"}) {
      engine::Object& shown = w.CreateObject(cell, &bar);
      for (const char* icon : {"range", "speed", "capacity"}) w.CreateObject(icon, &shown);
    }
    gameCode.objectUICurrentBoostBase = bar;
  }
};

}  // namespace washday::test
