// The dirt field's per-frame washing step over a full day of 4096 patches, idle
// and with the player standing in a dense cluster, and the building of a full
// field from its layout.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/files.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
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

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kSide = 64;  // the field is 64 × 64 patches

// The progress objects, a player with one stick point and a GameCode measured directly
// (inactive, so the day controller does not run), over the shipped dirt templates.
struct Field {
  explicit Field(float spacing)
      : folder(std::filesystem::temp_directory_path() / "washday_dirt_bench"),
        store((std::filesystem::create_directories(folder), engine::KvStore::FileIn(folder))),
        storeSystem(store) {
    [[maybe_unused]] static const bool registered = (washday::RegisterAllComponents(), true);
    engine::SetPersistentDataPath(folder);
    engine::AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
    engine::Resources::Instance().SetRoot(folder);
    world.AddSystem(physics);
    WriteLayout(spacing);
    BuildProgress();
    BuildGame();
  }
  ~Field() { std::filesystem::remove_all(folder); }

  // Every slot filled, kinds of the first four tiers, on a square grid centred on the origin.
  void WriteLayout(float spacing) const {
    washday::test::LayoutFile layout;
    for (int slot = 0; slot < kSide * kSide; ++slot) {
      const float x = (static_cast<float>(slot % kSide) - kSide / 2) * spacing;
      const float z = (static_cast<float>(slot / kSide) - kSide / 2) * spacing;
      layout.Put(slot, slot % 16, {x, 0.0f, z});
    }
    layout.WriteRow(folder, 0);
  }
  void BuildProgress() {
    engine::Object& object = world.CreateObject("MainCode");
    data = &object.AddComponent<washday::DataCode>();
    data->FillFromText(*engine::ReadTextFile(WASHDAY_ASSETS_DIR "/levels/gleamfolk/data_v6_def.json"));
    main = &object.AddComponent<washday::MainCode>();
    main->dataCode = data;
    main->utilityCode = &object.AddComponent<washday::UtilityCode>();
    main->soundCode = &object.AddComponent<washday::SoundCode>();
    world.RunFrame(kFrame);             // MainCode's first frame loads the (empty) progress
    main->data_power_level_index = 39;  // every kind washable
  }
  void BuildGame() {
    engine::Object& gameObject = world.CreateObject("GameCode");
    gameObject.SetActive(false);
    game = &gameObject.AddComponent<washday::GameCode>();
    game->mainCode = main;
    game->prefabBush.clear();
    const char* tiers[] = {"dust", "mud", "pollen", "moss"};
    const char* sizes[] = {"s", "m", "l", "xl"};
    for (const char* tier : tiers) {
      for (const char* size : sizes) game->prefabBush.push_back({std::string("dirt/bush_") + tier + "_" + size});
    }
    game->materialBushGray = std::make_shared<engine::Material>();
    for (auto& look : game->materialBushAnd) look = std::make_shared<engine::Material>();
    stick = &world.CreateObject("StickPoint");
    game->objectMyselfStickPoint[0] = *stick;
    engine::Object& myself = world.CreateObject("Myself");
    myself.SetActive(false);
    myself.AddComponent<washday::MyselfCode>().range_index = 0;
    game->objectMyself = myself;
  }
  // Builds the day as a first entry does: every patch still dirty.
  void Build() {
    main->data_bush_status.fill(1);
    game->CreateBushs();
    game->SetActiveBushs();
  }
  // Removes the patches of the last build, outside any measurement.
  void ClearField() {
    for (const engine::ObjectRef& bush : game->bushs.objectBush) {
      if (bush) world.Destroy(*bush);
    }
    game->bushs.Clear();
    EndFrame();
  }
  // The frame's end: patches destroyed in it go, time moves on.
  void EndFrame() { world.RunFrame(kFrame); }

  std::filesystem::path folder;
  engine::KvStore store;
  engine::KvStoreSystem storeSystem;
  engine::PhysicsSystem physics;
  engine::World world;
  washday::DataCode* data = nullptr;
  washday::MainCode* main = nullptr;
  washday::GameCode* game = nullptr;
  engine::Object* stick = nullptr;
};

void BM_UpdateBushsNoneInReach(benchmark::State& state) {
  Field field(1.0f);
  field.Build();
  field.stick->transform().SetPosition({1000.0f, 0.0f, 0.0f});
  field.EndFrame();
  for (auto _ : state) field.game->UpdateBushs();
  state.counters["patches"] = static_cast<double>(field.game->total_bush_count);
}
BENCHMARK(BM_UpdateBushsNoneInReach)->Unit(benchmark::kMicrosecond);

// The stick point's place on a walk at 5 units a second (a sixth of a unit a frame) in
// four passes across the 16 × 16 field: each pass washes a band as wide as the spray.
glm::vec3 WalkPoint(int frame) {
  constexpr int kFramesPerPass = 96;
  const int pass = frame / kFramesPerPass;
  const float along = static_cast<float>(frame % kFramesPerPass) / 6.0f - 8.0f;
  return {pass % 2 == 0 ? along : -along, 0.0f, -6.0f + 4.0f * static_cast<float>(pass)};
}

// The washer walks through a field packed 0.25 apart (16 patches a square unit): each
// frame the spray front washes off a few patches while some 150 are in flight and a few
// land. The tank is emptied between frames and the field rebuilt once swept, outside
// the measurement.
void BM_UpdateBushsWalkingThroughADenseField(benchmark::State& state) {
  Field field(0.25f);
  int frame = 0;
  int landed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (frame == 0) {
      field.Build();
      field.EndFrame();
    }
    field.stick->transform().SetPosition(WalkPoint(frame));
    field.main->data_weight = 0.0f;
    const int before = field.main->data_sticked;
    state.ResumeTiming();
    field.game->UpdateBushs();
    state.PauseTiming();
    landed += field.main->data_sticked - before;
    field.EndFrame();
    frame = (frame + 1) % (4 * 96);
    state.ResumeTiming();
  }
  state.counters["landed_per_frame"] = benchmark::Counter(landed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UpdateBushsWalkingThroughADenseField)->Unit(benchmark::kMicrosecond);

// The washer appears in the middle of the same field and stands still: the first frame
// washes off every patch in reach (about 200) at once, the next 15 fly them in. The mean
// is over such 16-frame cycles, the field rebuilt between them outside the measurement.
void BM_UpdateBushsStandingInADenseCluster(benchmark::State& state) {
  Field field(0.25f);
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (frame == 0) {
      field.Build();
      field.EndFrame();
    }
    field.main->data_weight = 0.0f;
    state.ResumeTiming();
    field.game->UpdateBushs();
    state.PauseTiming();
    field.EndFrame();
    frame = (frame + 1) % 16;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UpdateBushsStandingInADenseCluster)->Unit(benchmark::kMicrosecond);

void BM_CreateAndSetActiveBushsOfAFullLayout(benchmark::State& state) {
  Field field(1.0f);
  for (auto _ : state) {
    state.PauseTiming();
    field.ClearField();  // as when the game scene starts: no patches yet
    state.ResumeTiming();
    field.Build();
  }
  state.counters["patches"] = static_cast<double>(field.game->total_bush_count);
  state.counters["objects"] = static_cast<double>(field.world.objectCount());
}
BENCHMARK(BM_CreateAndSetActiveBushsOfAFullLayout)->Unit(benchmark::kMillisecond);

// The same build followed by the frame that puts the new colliders into the physics world:
// what entering a full day costs in all.
void BM_BuildAFullLayoutAndRunItsFirstFrame(benchmark::State& state) {
  Field field(1.0f);
  for (auto _ : state) {
    state.PauseTiming();
    field.ClearField();
    state.ResumeTiming();
    field.Build();
    field.EndFrame();
  }
  state.counters["patches"] = static_cast<double>(field.game->total_bush_count);
}
BENCHMARK(BM_BuildAFullLayoutAndRunItsFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
