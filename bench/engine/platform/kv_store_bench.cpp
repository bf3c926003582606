// The store's per-frame costs: writes to memory, and the frame-end commit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/kv_store.h"

namespace {

// A store in a fresh temporary folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "washday-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    store_.emplace(engine::KvStore::FileIn(folder_));
  }
  ~BenchStore() {
    store_.reset();
    std::filesystem::remove_all(folder_);
  }
  engine::KvStore& operator*() { return *store_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::optional<engine::KvStore> store_;
};

// Key names as the saved progress uses them: fields and array elements.
std::vector<std::string> SaveKeys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("data_day_play_count[" + std::to_string(i) + "]");
  return keys;
}

// One SaveData: 250 keys written to memory (the keys already exist, as after the first save).
void BM_Set250KeysInMemory(benchmark::State& state) {
  BenchStore store;
  const auto keys = SaveKeys(250);
  int value = 0;
  for (const auto& key : keys) (*store).SetInt(key, value);
  (*store).CommitPending();
  for (auto _ : state) {
    ++value;
    for (const auto& key : keys) (*store).SetInt(key, value);
    state.PauseTiming();
    (*store).CommitPending();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Set250KeysInMemory)->Unit(benchmark::kMicrosecond);

// The frame-end commit after a full SaveData of 250 keys.
void BM_Commit250Keys(benchmark::State& state) {
  BenchStore store;
  const auto keys = SaveKeys(250);
  int value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++value;
    for (const auto& key : keys) (*store).SetInt(key, value);
    state.ResumeTiming();
    (*store).CommitPending();
  }
}
BENCHMARK(BM_Commit250Keys)->Unit(benchmark::kMicrosecond);

// The usual frame: a handful of keys changed, committed at its end.
void BM_FrameEndCommit5Keys(benchmark::State& state) {
  BenchStore store;
  for (const auto& key : SaveKeys(250)) (*store).SetInt(key, 0);
  (*store).CommitPending();
  const std::vector<std::string> changed = {"data_money", "data_weight", "data_sticked", "data_energy[0]",
                                            "data_dust_box_weight[3]"};
  int value = 0;
  for (auto _ : state) {
    ++value;
    for (const auto& key : changed) (*store).SetInt(key, value);
    (*store).CommitPending();
  }
}
BENCHMARK(BM_FrameEndCommit5Keys)->Unit(benchmark::kMicrosecond);

// A SaveData that changed nothing: 250 keys set to the values they have, then the commit.
void BM_SaveAndCommitOf250UnchangedKeys(benchmark::State& state) {
  BenchStore store;
  const auto keys = SaveKeys(250);
  for (const auto& key : keys) (*store).SetInt(key, 7);
  (*store).CommitPending();
  for (auto _ : state) {
    for (const auto& key : keys) (*store).SetInt(key, 7);
    (*store).CommitPending();
  }
}
BENCHMARK(BM_SaveAndCommitOf250UnchangedKeys)->Unit(benchmark::kMicrosecond);

// Play as the store sees it: each frame a few keys changed and committed, every 30th frame
// a whole SaveData that changed every key. The counter is the largest the write-ahead
// journal grew to, which the checkpoint policy keeps small however long the session.
void BM_JournalOverAPlaySession(benchmark::State& state) {
  BenchStore store;
  const auto keys = SaveKeys(250);
  const std::vector<std::string> changed = {"data_money", "data_weight", "data_sticked", "data_energy[0]",
                                            "data_dust_box_weight[3]"};
  const std::filesystem::path journal = store.folder() / "store.db-wal";
  int frame = 0;
  std::uintmax_t largest = 0;
  for (auto _ : state) {
    ++frame;
    for (const auto& key : frame % 30 == 0 ? keys : changed) (*store).SetInt(key, frame);
    (*store).CommitPending();
    if (frame % 16 != 0) continue;
    std::error_code error;  // no journal file: nothing waits to be folded in
    const std::uintmax_t size = std::filesystem::file_size(journal, error);
    if (!error) largest = std::max(largest, size);
  }
  state.counters["journal_kB_max"] = static_cast<double>(largest) / 1024.0;
  state.counters["commits"] = static_cast<double>(frame);
}
BENCHMARK(BM_JournalOverAPlaySession)->Unit(benchmark::kMicrosecond);

// The baseline a store replaces: the same 250 keys written as one text file by atomic
// replace (write beside, fsync, rename, fsync the folder) after every save.
void BM_WholeFileRewriteOf250KeysWithFsync(benchmark::State& state) {
  BenchStore store;
  const auto keys = SaveKeys(250);
  int value = 0;
  for (auto _ : state) {
    ++value;
    std::string text;
    for (const auto& key : keys) text += key + "=" + std::to_string(value) + "\n";
    benchmark::DoNotOptimize(engine::WriteFileAtomic(store.folder() / "save.txt", text));
  }
}
BENCHMARK(BM_WholeFileRewriteOf250KeysWithFsync)->Unit(benchmark::kMicrosecond);

}  // namespace
