// The whole first lap as the autopilot plays it: the two setups of the CTest fixture
// "lap" each run `washday --headless --fixed-dt 0.0333333 --autoplay --days 40` once from a fresh
// data folder (play_lap.cmake), side by side, and these checks read what they left: all
// 40 days won in time, the same save from the same command, the clean areas of every day
// logged, and the boosts, the drone and the carts used in the first fifteen days.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/run_files.h"

namespace washday::test {
namespace {

constexpr int kLapDays = 40;
const std::filesystem::path kLaps = WASHDAY_LAP_FOLDER;

struct LapRun {
  int exitCode = -1;
  std::string output;
  nlohmann::json report;
  std::filesystem::path data;
};

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const LapRun& Lap(const std::string& name) {
  static std::map<std::string, LapRun> runs;
  auto [at, fresh] = runs.try_emplace(name);
  if (fresh) {
    const std::filesystem::path folder = kLaps / name;
    LapRun& run = at->second;
    const std::string code = ReadText(folder / "exit_code");
    run.exitCode = code.empty() ? -1 : std::stoi(code);
    run.output = ReadText(folder / "output.txt");
    run.report = nlohmann::json::parse(ReadText(folder / "report.json"), nullptr, false);
    run.data = folder / "data";
  }
  return at->second;
}

// The lines of a file in order.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class TheFirstLap : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(lap.exitCode, 0) << lap.output.substr(lap.output.size() > 4000 ? lap.output.size() - 4000 : 0);
    ASSERT_TRUE(lap.report.is_object()) << "the lap wrote no report";
  }
  const LapRun& lap = Lap("a");
};

TEST_F(TheFirstLap, IsWonWithinItsTimeDayByDay) {
  ASSERT_EQ(lap.report["days_completed"], kLapDays) << "stalled on day " << lap.report["save"]["data_day_index"];
  EXPECT_EQ(lap.report["save"]["data_lap_count"], 1);
  ExpectEachDayListedInTime(lap.report, kLapDays);
  std::vector<double> seconds;
  for (const auto& day : lap.report["days"]) seconds.push_back(day["sim_seconds"].get<double>());
  std::nth_element(seconds.begin(), seconds.begin() + kLapDays / 2, seconds.end());
  const double median = seconds[kLapDays / 2];
  EXPECT_GE(median, 60.0);
  EXPECT_LE(median, 300.0);
  EXPECT_GE(lap.report["days"].back()["power"].get<int>(), kLapDays / 2) << "the autopilot bought upgrades";
}

TEST_F(TheFirstLap, TheSameCommandSavesTheSameProgress) {
  const LapRun& again = Lap("b");
  ASSERT_TRUE(again.report.is_object()) << again.output;
  EXPECT_EQ(lap.report["save"].dump(), again.report["save"].dump());
  EXPECT_EQ(lap.report["days"].dump(), again.report["days"].dump());
  EXPECT_EQ(lap.report["frames"], again.report["frames"]);
}

TEST_F(TheFirstLap, LogsTheCleanAreasOfEveryDayThatHasThem) {
  const int completed = lap.report["days_completed"].get<int>();
  EXPECT_GT(ExpectEveryAreaCleanedOnce(lap.data / "washday.log", completed), 0);
}

TEST_F(TheFirstLap, UsesTheBoostsTheDroneAndTheCartsInTheFirstFifteenDays) {
  // The outbox holds the events in order; day 15's completion closes the span.
  const std::vector<std::string> events = Lines(lap.data / "outbox.jsonl");
  const auto dayFifteen = std::find_if(events.begin(), events.end(), [](const std::string& line) {
    return line.find("\"level_complete:stage_no_15\"") != std::string::npos;
  });
  ASSERT_NE(dayFifteen, events.end()) << "day 15 was not completed";
  const auto seen = [&](const std::string& event) {
    return std::any_of(events.begin(), dayFifteen,
                       [&](const std::string& line) { return line.find("\"" + event + "\"") != std::string::npos; });
  };
  EXPECT_TRUE(seen("watch_reward:boost"));
  EXPECT_TRUE(seen("watch_reward:drone"));
  EXPECT_GE(LinesWith(lap.data / "washday.log", "unloaded into dust box"), 1);
}

TEST_F(TheFirstLap, EveryBoostAdvertWatchedPaysItsBoost) {
  const int boostAdverts = LinesWith(lap.data / "outbox.jsonl", "\"watch_reward:boost\"");
  EXPECT_LE(boostAdverts, LinesWith(lap.data / "washday.log", "boost of reward type"));
  EXPECT_EQ(LinesWith(lap.data / "washday.log", "closed before its reward came"), 0);
}

}  // namespace
}  // namespace washday::test
