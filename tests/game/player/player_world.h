#pragma once
// A headless world with the boot scene's progress object built in code (MainCode
// with DataCode filled from the bundled test document, UtilityCode and SoundCode)
// and the player prefab placed in it; the pointer is injected frame by frame.
// No physics system: the character controller simply moves by what it is given.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/anim/register_anim_components.h"
#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/data/prefabs.h"
#include "engine/physics/physics_components.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/input_system.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "engine/render/register_render_components.h"
#include "engine/render/render_target.h"
#include "engine/ui/ui_components.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/player/myself_code.h"
#include "game/player/register_player_components.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday::test {

// Every component type the player prefab names.
inline void RegisterPlayerPrefabComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  engine::RegisterAnimComponents();
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterRenderComponents();
  engine::RegisterUiComponents();
  RegisterPlayerComponents(registry);
}

class PlayerWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;
  // 640 wide, so a sixteenth of the width is a whole 40 pixels.
  static constexpr glm::ivec2 kScreen{640, 960};
  static constexpr glm::vec2 kTouch{320.0f, 480.0f};

  PlayerWorld() {
    engine::AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
    RegisterPlayerPrefabComponents();
    engine::SetPersistentDataPath(folder.path());
    engine::Input::Instance().Reset();
    engine::Input::Instance().SetScreenSize(kScreen);
    engine::RenderTarget::Instance().SetSize(kScreen);
    store.emplace(engine::KvStore::FileIn(folder.path()));
    storeSystem.emplace(*store);
    world.AddSystem(input);
    world.AddSystem(*storeSystem);
    BuildBootObjects();
  }
  ~PlayerWorld() override {
    world.SendApplicationQuit();
    engine::Input::Instance().Reset();
  }

  void BuildBootObjects() {
    engine::Object& mainObject = world.CreateObject("MainCode");
    data = &mainObject.AddComponent<DataCode>();
    const auto document = engine::ReadTextFile(WASHDAY_ASSETS_DIR "/levels/gleamfolk/data_v6_test_1.json");
    EXPECT_TRUE(document && data->FillFromText(*document));
    utility = &mainObject.AddComponent<UtilityCode>();
    sound = &mainObject.AddComponent<SoundCode>();
    main = &mainObject.AddComponent<MainCode>();
    main->dataCode = data;
    main->utilityCode = utility;
    main->soundCode = sound;
    Frame();  // MainCode's first frame loads the progress
  }

  // Places the player prefab; its first frame reads the progress as it stands then.
  void PlacePlayer() {
    player = &engine::InstantiatePrefab("player/player");
    myself = player->FindChild("Myself")->GetComponent<MyselfCode>();
    Frame();
  }
  engine::Object& Part(const std::string& path) const {
    engine::Object* found = player->FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }

  void Frame() { world.RunFrame(kFrame); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  static void Press(glm::vec2 at) { engine::Input::Instance().QueuePointer(true, at); }
  static void MoveTo(glm::vec2 at) { engine::Input::Instance().QueueMove(at); }
  static void Release(glm::vec2 at) { engine::Input::Instance().QueuePointer(false, at); }
  // Touches down at kTouch and drags by offset pixels, one frame each.
  void TouchAndDrag(glm::vec2 offset) {
    Press(kTouch);
    Frame();
    MoveTo(kTouch + offset);
    Frame();
  }
  glm::vec3 Position() const { return myself->transform().position(); }
  // Walking speed in world units per second as the level data sets it.
  float Speed(bool boost) const { return boost ? data->SPEED * data->BOOST_SPEED_MULTI : data->SPEED; }

  engine::test::TempFolder folder;
  std::optional<engine::KvStore> store;
  std::optional<engine::KvStoreSystem> storeSystem;
  engine::InputSystem input;
  engine::World world;
  DataCode* data = nullptr;
  MainCode* main = nullptr;
  UtilityCode* utility = nullptr;
  SoundCode* sound = nullptr;
  engine::Object* player = nullptr;
  MyselfCode* myself = nullptr;
};

}  // namespace washday::test
