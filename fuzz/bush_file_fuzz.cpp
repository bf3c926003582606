// The bush-status file of any content, with or without the store's copy, then matched to
// a shipped day's layout: the cells must end whole and agree with the saved count.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/world.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/files.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "engine/platform/resources.h"
#include "fuzz/quiet_log.h"
#include "game/cleaning/day_layout.h"
#include "game/cleaning/washed_count_match.h"
#include "game/core/main_code.h"

namespace {

using washday::BushStatusRecord;
using washday::MainCode;

// State shared by all inputs. Members are destroyed in reverse order, so the world goes before the
// system and the store that were handed over by reference; keep them declared in this order.
struct Game {
  std::filesystem::path folder;
  std::unique_ptr<engine::KvStore> store;
  std::unique_ptr<engine::KvStoreSystem> system;
  std::unique_ptr<engine::World> world;
  MainCode* main = nullptr;
  std::bitset<4096> patches;
};

Game& TheGame() {
  static Game game = [] {
    Game g;
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    // The process id keeps fuzzers running side by side from writing each other's file.
    g.folder = base / ("washday_bush_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(g.folder);
    engine::SetPersistentDataPath(g.folder);
    g.store = std::make_unique<engine::KvStore>(":memory:");
    g.system = std::make_unique<engine::KvStoreSystem>(*g.store);
    g.world = std::make_unique<engine::World>();
    g.world->AddSystem(*g.system);
    g.main = &g.world->CreateObject("MainCode").AddComponent<MainCode>();
    g.world->RunFrame(1.0f / 30.0f);
    engine::Resources::Instance().SetRoot(WASHDAY_ASSETS_DIR);
    const auto layout = washday::DayLayout::Load(0);
    // Without a layout no patch would be set, and the final count check would only compare 0 with
    // 0.
    if (!layout) std::abort();
    for (int slot = 0; slot < 4096; ++slot) g.patches[static_cast<size_t>(slot)] = layout->Type(slot) >= 0;
    return g;
  }();
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  washday::fuzz::QuietLog();
  // Builds the shared state before the first input, so a failing setup stops the run at once.
  TheGame();
  return 0;
}

// Input: a flags byte (bit 0: the store holds a copy; bit 1: the day is set up), two bytes
// of the saved washed count, then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  Game& g = TheGame();
  MainCode& main = *g.main;
  const bool withCopy = data[0] & 1;
  main.data_day_first = (data[0] >> 1) & 1;
  // Low byte first: 0x88 then 0x13 make 5000, which wraps to 0. Values up to 4999 also try counts
  // beyond the 4096 slots.
  main.data_sticked = (data[1] | (data[2] << 8)) % 5000;
  BushStatusRecord::Bytes copy{};
  // About a third of the cells are 0, and data[1] shifts which: at 0 they are slots 0, 3, 6 and so
  // on.
  for (size_t i = 0; i < copy.size(); ++i) copy[i] = (i * 7 + data[1]) % 3 == 0 ? 0 : 1;
  // The store outlives each input, so a copy left by an earlier one has to be deleted.
  if (withCopy) g.store->SetString(BushStatusRecord::STORE_KEY, BushStatusRecord::Encode(copy));
  else g.store->DeleteKey(BushStatusRecord::STORE_KEY);
  const std::filesystem::path file = g.folder / "save_bush_data.bytes";
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // LoadBushData runs.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 3), static_cast<std::streamsize>(size - 3));
  main.LoadBushData();
  if (!BushStatusRecord::IsWhole(main.data_bush_status)) std::abort();
  // The store's copy must win over whatever the file held, and the file must then be rewritten to
  // match it.
  if (withCopy && main.data_bush_status != copy) std::abort();
  if (withCopy) {
    const auto written = engine::ReadBinaryFile(file);
    if (!written || !std::equal(written->begin(), written->end(), copy.begin(), copy.end())) std::abort();
  }
  washday::MatchWashedCount(g.patches, main.data_bush_status, main.data_sticked);
  int washed = 0;
  for (size_t slot = 0; slot < 4096; ++slot) washed += g.patches[slot] && main.data_bush_status[slot] == 0;
  // A cell of 0 counts as washed. The saved count is capped by the patches: 4500 saved with 300
  // patches must give 300.
  if (washed != std::min<int>(main.data_sticked, static_cast<int>(g.patches.count()))) std::abort();
  washday::fuzz::ForgetLogged();
  return 0;
}
