/*
 * Sets up a full washing day in a scratch folder and lets the benchmarks rebuild it as often as
 * they need. The constructor writes the layout there, then creates the progress objects, and last
 * the game object that links to them. Build then makes the patches and Clear takes them away
 * again, while the objects around them stay. The destructor deletes the folder.
 */
#include "bench/game/cleaning/full_field.h"

#include <string>

#include "engine/data/asset_cache.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"
#include "engine/render/material.h"
#include "game/app/register_components.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/player/myself_code.h"
#include "game/presentation/sound_code.h"
#include "game/presentation/utility_code.h"
#include "tests/game/cleaning/layout_file.h"

namespace washday::bench {

// Members start in declaration order, so folder is set before store, and the comma expression
// creates the directory before the store is opened on it. world is declared after physics and is
// therefore destroyed before it.
FullField::FullField(float spacing)
    : folder(std::filesystem::temp_directory_path() / "washday_dirt_bench"),
      store((std::filesystem::create_directories(folder), engine::KvStore::FileIn(folder))),
      storeSystem(store) {
  [[maybe_unused]] static const bool registered = (RegisterAllComponents(), true);
  engine::SetPersistentDataPath(folder);
  engine::AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
  engine::Resources::Instance().SetRoot(folder);
  world.AddSystem(physics);
  WriteLayout(spacing);
  BuildProgress();
  BuildGame();
}

FullField::~FullField() { std::filesystem::remove_all(folder); }

// Every slot filled, kinds of the first four tiers, on a square grid centred on the origin.
void FullField::WriteLayout(float spacing) const {
  test::LayoutFile layout;
  for (int slot = 0; slot < kSide * kSide; ++slot) {
    // With spacing 0.25, slot 65 is column 1 of row 1, so x and z are both (1 - 32) * 0.25 =
    // -7.75; the grid runs from -8 to 7.75.
    const float x = (static_cast<float>(slot % kSide) - kSide / 2) * spacing;
    const float z = (static_cast<float>(slot / kSide) - kSide / 2) * spacing;
    layout.Put(slot, slot % 16, {x, 0.0f, z});
  }
  layout.WriteRow(folder, 0);
}

void FullField::BuildProgress() {
  engine::Object& object = world.CreateObject("MainCode");
  data = &object.AddComponent<DataCode>();
  data->FillFromText(*engine::ReadTextFile(WASHDAY_ASSETS_DIR "/levels/gleamfolk/data_v6_def.json"));
  main = &object.AddComponent<MainCode>();
  main->dataCode = data;
  main->utilityCode = &object.AddComponent<UtilityCode>();
  main->soundCode = &object.AddComponent<SoundCode>();
  world.RunFrame(kFrame);             // MainCode's first frame loads the (empty) progress
  // Set after that frame, so the load in it cannot replace the level.
  main->data_power_level_index = 39;  // every kind washable
}

void FullField::BuildGame() {
  engine::Object& gameObject = world.CreateObject("GameCode");
  gameObject.SetActive(false);
  game = &gameObject.AddComponent<GameCode>();
  game->mainCode = main;
  game->prefabBush.clear();
  const char* tiers[] = {"dust", "mud", "pollen", "moss"};
  const char* sizes[] = {"s", "m", "l", "xl"};
  // Tier first, then size, gives one name for each kind 0 to 15 that WriteLayout writes: entry 5
  // is dirt/bush_mud_m.
  for (const char* tier : tiers) {
    for (const char* size : sizes) game->prefabBush.push_back({std::string("dirt/bush_") + tier + "_" + size});
  }
  game->materialBushGray = std::make_shared<engine::Material>();
  for (auto& look : game->materialBushAnd) look = std::make_shared<engine::Material>();
  stick = &world.CreateObject("StickPoint");
  game->objectMyselfStickPoint[0] = *stick;
  engine::Object& myself = world.CreateObject("Myself");
  myself.SetActive(false);
  myself.AddComponent<MyselfCode>().range_index = 0;
  game->objectMyself = myself;
}

void FullField::Build() {
  // A landing sets its slot's entry to 0, so a rebuild needs them all back at 1 before the patches
  // are created.
  main->data_bush_status.fill(1);
  main->data_sticked = 0;  // the day's progress starts again with its patches
  game->CreateBushs();
  game->SetActiveBushs();
}

void FullField::Clear() {
  // A patch that has landed is already destroyed, so its reference is empty and is passed over.
  for (const engine::ObjectRef& bush : game->bushs.objectBush) {
    if (bush) world.Destroy(*bush);
  }
  game->bushs.Clear();
  EndFrame();
}

}  // namespace washday::bench
