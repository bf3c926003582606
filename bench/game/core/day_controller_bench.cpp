// The day controller's per-frame mission test and a full save of the progress.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/files.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"

namespace {

// A store in a scratch folder and the progress objects, without a running day.
struct Progress {
  Progress()
      : folder(std::filesystem::temp_directory_path() / "washday_day_bench"),
        store((std::filesystem::create_directories(folder), engine::KvStore::FileIn(folder))),
        storeSystem(store) {
    engine::SetPersistentDataPath(folder);
    engine::Object& object = world.CreateObject("MainCode");
    data = &object.AddComponent<washday::DataCode>();
    data->FillFromText(*engine::ReadTextFile(WASHDAY_ASSETS_DIR "/levels/gleamfolk/data_v6_def.json"));
    main = &object.AddComponent<washday::MainCode>();
    main->dataCode = data;
    engine::Object& gameObject = world.CreateObject("GameCode");
    gameObject.SetActive(false);  // measured directly, not run
    game = &gameObject.AddComponent<washday::GameCode>();
    game->mainCode = main;
    game->total_bush_count = 4096;
  }
  ~Progress() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  engine::KvStore store;
  engine::KvStoreSystem storeSystem;
  engine::World world;
  washday::DataCode* data = nullptr;
  washday::MainCode* main = nullptr;
  washday::GameCode* game = nullptr;
};

void BM_CheckComplete(benchmark::State& state) {
  Progress progress;
  progress.main->data_day_index = 12;
  for (auto _ : state) benchmark::DoNotOptimize(progress.game->CheckComplete(0));
}
BENCHMARK(BM_CheckComplete);

void BM_SaveDataOfEveryField(benchmark::State& state) {
  Progress progress;
  for (auto _ : state) {
    progress.main->data_money += 1;
    progress.main->SaveData();
  }
  progress.store.CommitPending();
}
BENCHMARK(BM_SaveDataOfEveryField)->Unit(benchmark::kMicrosecond);

// The most common save: every saved field written again with the value the store holds.
void BM_WriteToOfUnchangedProgress(benchmark::State& state) {
  Progress progress;
  progress.main->WriteTo(progress.store);
  progress.store.CommitPending();
  for (auto _ : state) progress.main->WriteTo(progress.store);
  if (progress.store.PendingCount() != 0) state.SkipWithError("an unchanged save left keys pending");
}
BENCHMARK(BM_WriteToOfUnchangedProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
