// Writing every saved field to the store, as the game does after each landed patch: one
// field has changed, the other two hundred odd are looked up and left alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/kv_store.h"
#include "game/core/saved_progress.h"

namespace washday {
namespace {

void BM_WriteProgressOneFieldChanged(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "washday-bench-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  {
    engine::KvStore store(engine::KvStore::FileIn(folder));
    SavedProgress progress;
    progress.WriteTo(store);
    store.CommitPending();
    for (auto _ : state) {
      progress.data_weight += 1.0f;
      progress.WriteTo(store);
    }
    benchmark::DoNotOptimize(store.PendingCount());
  }
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_WriteProgressOneFieldChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace washday
