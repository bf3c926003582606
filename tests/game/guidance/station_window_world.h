#pragma once
// A headless day with the upgrade and client windows exactly as the game scene ships
// them (built below a "Canvas", their buttons unbound: the tests call the handlers),
// a player without a body, and a MaxCode over the ad mediation stand-in whose adverts
// load quickly. Adverts are on and ready unless a test turns them off.
#include <nlohmann/json.hpp>

#include "engine/data/asset_cache.h"
#include "engine/data/object_template.h"
#include "engine/data/scene_file.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/app/register_components.h"
#include "game/player/myself_code.h"
#include "game/services/local_ad_mediation.h"
#include "game/services/local_services.h"
#include "game/services/simulated_advert.h"
#include "tests/game/ads/ad_world.h"
#include "tests/game/ads/advert_day_world.h"
#include "tests/game/core/day_world.h"
#include "tests/game/services/outbox_folder.h"

namespace washday::test {

// Removes every button's bindings below a scene object, so nothing points outside it.
inline void Unbind(nlohmann::json& object) {
  for (auto& component : object["components"]) {
    if (component["type"] == "Button") component.erase("onClick");
  }
  if (object.contains("children")) {
    for (auto& child : object["children"]) Unbind(child);
  }
}

// The shipped game scene's "Canvas" with only the named windows in it.
inline std::string ShippedWindows(const std::vector<std::string>& names) {
  const auto scene = nlohmann::json::parse(*engine::ReadTextFile(WASHDAY_ASSETS_DIR "/scenes/game.json"));
  for (const auto& object : scene["objects"]) {
    if (object["name"] != "Canvas") continue;
    nlohmann::json canvas = object;
    canvas["children"] = nlohmann::json::array();
    for (const auto& child : object["children"]) {
      if (std::find(names.begin(), names.end(), child["name"]) != names.end()) canvas["children"].push_back(child);
    }
    Unbind(canvas);
    return nlohmann::json{{"objects", {canvas}}}.dump();
  }
  ADD_FAILURE() << "the game scene has no Canvas";
  return "{}";
}

class StationWindowWorld : public AdvertDayWorld<DayWorld> {
 protected:
  StationWindowWorld() {
    RegisterAllComponents();
    prepareGame = [this](GameCode& game) { BuildWindows(game); };
  }

  void BuildWindows(GameCode& game) {
    const engine::FileTemplate windows =
        engine::ParseSceneText(ShippedWindows({"UpgradeBase", "ClientBase"}), "game.json windows", false);
    engine::Instantiate(game.world(), windows);
    game.objectUIUpgradeBase = game.world().Find("Canvas/UpgradeBase");
    game.objectUIUpgradeNonTouch = game.objectUIUpgradeBase->FindChild("NonTouch");
    game.objectUIClientBase = game.world().Find("Canvas/ClientBase");
    engine::Object& myself = game.world().CreateObject("Myself");
    myself.AddComponent<MyselfCode>().active = false;
    game.objectMyself = myself;
  }

  // Adverts can no longer be shown: rewards are granted at once.
  void AdvertsOff() { data->SHOW_AD = 0; }
  bool AdvertPlaying() const { return max->rewarded_playing; }
  // Lets the advert on screen run its course and closes it, as a viewer does, until the
  // day controller has dispatched its reward.
  void WatchAdvert() {
    const bool done = RunUntil([&] {
      services::SimulatedAdvert* advert = mediation_.advertOnScreen();
      if (advert && advert->remainingSeconds() <= 0.0f) advert->Close();
      return !max->rewarded_playing && !max->rewarded_dismissed;
    });
    ASSERT_TRUE(done);
    Frames(1);
  }
  bool EventSent(const std::string& event) const {
    const auto events = outbox_.Events("game_analytics");
    return std::find(events.begin(), events.end(), event) != events.end();
  }

  engine::Object& Window(const std::string& name) { return Part(name); }
  bool Shown(const std::string& path) {
    engine::Object* object = world.Find(path);
    return object && object->activeInHierarchy();
  }
  // A part of a window by its path below the canvas, shown or not.
  engine::Object& Part(const std::string& path) {
    engine::Object* part = world.Find("Canvas")->FindChild(path);
    EXPECT_NE(part, nullptr) << path;
    return *part;
  }
  bool Interactable(const std::string& path) { return Part(path).GetComponent<engine::Button>()->interactable; }
  std::string Text(const std::string& path) { return Part(path).GetComponent<engine::UiText>()->text; }
};

}  // namespace washday::test
