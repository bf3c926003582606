#pragma once
// A headless world with the boot scene's long-lived objects built in code and the
// level tables filled from the bundled test document, ready to enter a day.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/world.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/files.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "engine/ui/ui_text.h"
#include "game/ads/ga_code.h"
#include "game/ads/max_code.h"
#include "game/ads/tenjin_code.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday::test {

// Scenes built by functions: the day scenes a test needs.
class CodeScenes : public engine::SceneProvider {
 public:
  std::map<std::string, std::function<void(engine::World&)>> builders;
  std::shared_ptr<const void> Prepare(const std::string& name) override {
    auto it = builders.find(name);
    if (it == builders.end()) throw std::runtime_error("no scene " + name);
    return std::make_shared<std::function<void(engine::World&)>>(it->second);
  }
  void Instantiate(engine::World& world, const std::shared_ptr<const void>& prepared) override {
    (*std::static_pointer_cast<const std::function<void(engine::World&)>>(prepared))(world);
  }
};

class DayWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  DayWorld() {
    engine::SetPersistentDataPath(folder.path());
    store.emplace(engine::KvStore::FileIn(folder.path()));
    storeSystem.emplace(*store);
    world.AddSystem(*storeSystem);
    scenes = std::make_shared<CodeScenes>();
    world.scenes().SetProvider(scenes);
    for (int day = 1; day <= 40; ++day) scenes->builders["day" + std::to_string(day)] = [](engine::World&) {};
    BuildBootObjects();
  }
  ~DayWorld() override { world.SendApplicationQuit(); }

  void BuildBootObjects() {
    engine::Object& mainObject = world.CreateObject("MainCode");
    world.DontDestroyOnLoad(mainObject);
    data = &mainObject.AddComponent<DataCode>();
    const auto document = engine::ReadTextFile(WASHDAY_ASSETS_DIR "/levels/gleamfolk/data_v6_test_1.json");
    EXPECT_TRUE(document && data->FillFromText(*document));
    utility = &mainObject.AddComponent<UtilityCode>();
    sound = &mainObject.AddComponent<SoundCode>();
    auto& ga = mainObject.AddComponent<GACode>();
    auto& tenjin = mainObject.AddComponent<TenjinCode>();
    main = &mainObject.AddComponent<MainCode>();
    main->dataCode = data;
    main->utilityCode = utility;
    main->soundCode = sound;
    main->gaCode = &ga;
    main->tenjinCode = &tenjin;
    engine::Object& maxObject = world.CreateObject("MaxCode");
    world.DontDestroyOnLoad(maxObject);
    max = &maxObject.AddComponent<MaxCode>();
    max->SetEnabled(false);  // no advert service here: adverts are never ready
    world.RunFrame(kFrame);  // MainCode's first frame loads the progress
  }

  // Loads the game scene: GameCode with a day label and the next-day group.
  void EnterGame() {
    scenes->builders["game"] = [this](engine::World& w) {
      engine::Object& dayLabel = w.CreateObject("DayLabel");
      dayLabel.AddComponent<engine::UiText>();
      engine::Object& nextDay = w.CreateObject("NextDayBase");
      nextDay.SetActive(false);  // as the scene holds it
      engine::Object& gameObject = w.CreateObject("GameCode");
      auto& gameCode = gameObject.AddComponent<GameCode>();
      gameCode.objectUIDayBase = dayLabel;
      gameCode.objectUINextDayBase = nextDay;
      if (prepareGame) prepareGame(gameCode);
    };
    world.scenes().LoadScene("game");
    world.RunFrame(kFrame);  // the load takes effect at the end of this frame
    game = world.Find("GameCode")->GetComponent<GameCode>();
    world.RunFrame(kFrame);  // first frame: the day is entered
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }
  // Sets a cell of the day table, for days with the missions a test needs.
  void SetDayCell(int row, int column, const std::string& text) { data->DATA_DAYS_TABLE.Set(row, column, text); }

  engine::test::TempFolder folder;
  std::optional<engine::KvStore> store;
  std::optional<engine::KvStoreSystem> storeSystem;
  engine::World world;
  std::shared_ptr<CodeScenes> scenes;
  std::function<void(GameCode&)> prepareGame;
  DataCode* data = nullptr;
  MainCode* main = nullptr;
  UtilityCode* utility = nullptr;
  SoundCode* sound = nullptr;
  MaxCode* max = nullptr;
  GameCode* game = nullptr;
};

}  // namespace washday::test
