// Kills the headless autopilot at random moments, again and again on one data folder, and
// after each kill checks what the next start would find: a store that passes SQLite's
// integrity check, a whole bush-status file that agrees with the store's copy and with the
// saved count of washed patches, and progress that never went backwards.
//   kill_stress --binary build/washday --assets assets [--kills 300] [--seed 1] [--max-ms 1500]
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/platform/files.h"
#include "game/cleaning/day_layout.h"
#include "game/core/bush_status_record.h"
#include "tests/engine/platform/child_process.h"
#include "tests/stress/left_on_disk.h"

namespace washday::stress {
namespace {

struct Options {
  std::string binary;
  std::filesystem::path assets;
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "washday_kill_stress";
  int kills = 20;
  unsigned seed = 1;
  int minMs = 30;
  int maxMs = 1500;
};

struct Figures {
  int kills = 0;
  int corruptStores = 0;
  int tornFiles = 0;
  int disagreements = 0;
  int regressions = 0;
  int repairedOnStart = 0;  // the kill fell between the store's commit and the file's replace
  int furthestDay = 0;
  int longestSticked = 0;

  bool clean() const { return corruptStores + tornFiles + disagreements + regressions == 0; }
};

// Progress in the order it grows: laps, then days, then washed patches of the day.
using Progress = std::tuple<int, int, int>;

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--binary") options.binary = value;
    else if (key == "--assets") options.assets = value;
    else if (key == "--data-dir") options.dataDir = value;
    else if (key == "--kills") options.kills = std::stoi(value);
    else if (key == "--seed") options.seed = static_cast<unsigned>(std::stoul(value));
    else if (key == "--max-ms") options.maxMs = std::stoi(value);
    else return std::nullopt;
  }
  if (options.binary.empty() || options.assets.empty() || options.kills <= 0) return std::nullopt;
  options.assets = std::filesystem::absolute(options.assets);
  options.dataDir = std::filesystem::absolute(options.dataDir);
  return options;
}

// The washed cells among the day's patches.
int WashedCells(const std::filesystem::path& assets, int row, const BushStatusRecord::Bytes& cells) {
  auto bytes = engine::ReadBinaryFile(assets / DayLayout::ResourceName(row));
  const auto layout = bytes ? DayLayout::FromBytes(std::move(*bytes), "layout") : std::nullopt;
  if (!layout) return -1;
  int washed = 0;
  for (int slot = 0; slot < DayLayout::SLOT_COUNT; ++slot) {
    washed += layout->Type(slot) >= 0 && cells[static_cast<size_t>(slot)] == 0;
  }
  return washed;
}

// Where the bush file and the store disagree; empty when they agree.
std::vector<std::string> Disagreements(const Options& options, const LeftOnDisk& saved) {
  std::vector<std::string> found;
  // The file against the saved count, as a start reads them; then the store's own copy.
  if (saved.progress.data_day_first == 1 && saved.bushFile && BushStatusRecord::IsWhole(*saved.bushFile)) {
    BushStatusRecord::Bytes cells{};
    std::copy(saved.bushFile->begin(), saved.bushFile->end(), cells.begin());
    const int washed = WashedCells(options.assets, saved.progress.data_day_index, cells);
    if (washed != saved.progress.data_sticked) {
      found.push_back("the bush file has " + std::to_string(washed) + " washed cells, data_sticked is " +
                      std::to_string(saved.progress.data_sticked));
    }
  }
  if (const auto copy = BushStatusRecord::Decode(saved.bushCopy)) {
    if (!saved.bushFile || !std::equal(copy->begin(), copy->end(), saved.bushFile->begin(), saved.bushFile->end())) {
      found.push_back("bush file differs from the store's copy");
    }
  }
  return found;
}

// The game's next start, for its first three seconds (launcher, boot), as a phone would make it after the kill.
bool StartOnce(const Options& options) {
  return engine::test::RunToEnd({options.binary, "--headless", "--fixed-dt", "0.0333", "--frames", "90", "--data-dir",
                                 options.dataDir.string(), "--assets", options.assets.string()});
}

// The data folder as the faulty kill left it, copied beside the working one for a look
// (the working folder goes on and is removed at the end); once, for the first fault.
void KeepForALook(const Options& options, int kill) {
  const std::filesystem::path kept = options.dataDir.string() + ".kill" + std::to_string(kill);
  std::error_code ec;
  if (std::filesystem::exists(kept, ec)) return;
  std::filesystem::copy(options.dataDir, kept, std::filesystem::copy_options::recursive, ec);
  std::cout << "kill " << kill << ": data folder kept in " << kept.string() << "\n";
}

// One kill's checks; a line for each fault found.
void Check(const Options& options, int lifetimeMs, Progress& last, Figures& figures) {
  const auto fault = [&](int& counter, const std::string& what) {
    if (figures.clean()) KeepForALook(options, figures.kills);
    ++counter;
    std::cout << "kill " << figures.kills << " (after " << lifetimeMs << " ms): " << what << "\n";
  };
  LeftOnDisk saved = ReadLeftOnDisk(options.dataDir);
  if (!saved.storeIntact) fault(figures.corruptStores, "store damaged: " + saved.storeProblem);
  if (saved.bushFile && !BushStatusRecord::IsWhole(*saved.bushFile)) {
    fault(figures.tornFiles, "bush file not whole (" + std::to_string(saved.bushFile->size()) + " bytes)");
  }
  // A kill right after a commit leaves the file one step behind the store, which the
  // next start rewrites from the store's copy; anything still apart after it is a fault.
  if (!Disagreements(options, saved).empty()) {
    ++figures.repairedOnStart;
    if (!StartOnce(options)) std::cout << "kill " << figures.kills << ": the next start failed\n";
    saved = ReadLeftOnDisk(options.dataDir);
    for (const std::string& problem : Disagreements(options, saved)) fault(figures.disagreements, problem);
  }
  const Progress now{saved.progress.data_lap_count, saved.progress.data_day_index, saved.progress.data_sticked};
  if (now < last) fault(figures.regressions, "progress went backwards");
  last = std::max(last, now);
  figures.furthestDay =
      std::max(figures.furthestDay, saved.progress.data_lap_count * 40 + saved.progress.data_day_index + 1);
  figures.longestSticked = std::max(figures.longestSticked, saved.progress.data_sticked);
}

int Run(const Options& options) {
  setenv("WASHDAY_QUIET_LOG", "1", 1);
  std::filesystem::remove_all(options.dataDir);
  std::filesystem::create_directories(options.dataDir);
  std::mt19937 random(options.seed);
  std::uniform_int_distribution<int> lifetime(options.minMs, options.maxMs);
  Figures figures;
  Progress last{0, 0, 0};
  for (int i = 0; i < options.kills; ++i) {
    const int lifetimeMs = lifetime(random);
    {
      engine::test::ChildProcess game({options.binary, "--headless", "--autoplay", "--fixed-dt", "0.0333", "--data-dir",
                                       options.dataDir.string(), "--assets", options.assets.string()});
      if (!game.started()) {
        std::cerr << "kill_stress: cannot start " << options.binary << "\n";
        return 2;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(lifetimeMs));
      game.Kill(SIGKILL);
      game.Wait();
    }
    ++figures.kills;
    Check(options, lifetimeMs, last, figures);
  }
  std::cout << "kills " << figures.kills << ", corrupt stores " << figures.corruptStores << ", torn files "
            << figures.tornFiles << ", disagreements " << figures.disagreements << ", regressions "
            << figures.regressions
            << " (file one commit behind, rewritten by the next start: " << figures.repairedOnStart << "); reached day "
            << figures.furthestDay << ", most patches washed in a day " << figures.longestSticked << "\n";
  std::filesystem::remove_all(options.dataDir);
  return figures.clean() ? 0 : 1;
}

}  // namespace
}  // namespace washday::stress

int main(int argc, char** argv) {
  const auto options = washday::stress::Parse(argc, argv);
  if (!options) {
    std::cerr << "usage: kill_stress --binary PATH --assets DIR [--data-dir DIR] [--kills N] [--seed N] [--max-ms N]\n";
    return 2;
  }
  return washday::stress::Run(*options);
}
