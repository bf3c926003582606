// The autopilot playing the first days from a fresh data folder uses the stations of
// the reward loop: it watches an advert for a boost and for the drone (the analytics
// outbox has both events) and lets a cart carry mud to a dust box (the log line of an
// unload). Each boost advert watched pays its boost. CI plays five days;
// WASHDAY_STATION_DAYS=15 plays the first fifteen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/e2e/run_binary.h"

namespace washday::test {
namespace {

int DaysToPlay() {
  const char* days = std::getenv("WASHDAY_STATION_DAYS");
  return days ? std::atoi(days) : 5;
}

// How many lines of a file hold a text.
int LinesWith(const std::filesystem::path& file, const std::string& text) {
  std::ifstream in(file);
  int count = 0;
  for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

TEST(StationRewardsRun, BoostsTheDroneAndTheCartsAreUsedInTheFirstDays) {
  const int days = DaysToPlay();
  const auto folder = FreshFolder("station_rewards");
  const auto run = RunWashday({"--headless", "--fixed-dt", "0.0333", "--autoplay", "--days", std::to_string(days),
                               "--frames", std::to_string(days * 20000), "--data-dir", (folder / "data").string()},
                              folder / "report.json");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.report["days_completed"], days);
  // Every boost advert pays its boost: the washer stays in the station while it watches.
  const int boostAdverts = LinesWith(folder / "data" / "outbox.jsonl", "\"watch_reward:boost\"");
  EXPECT_GE(boostAdverts, 1);
  EXPECT_LE(boostAdverts, LinesWith(folder / "data" / "washday.log", "boost of reward type"));
  EXPECT_EQ(LinesWith(folder / "data" / "washday.log", "closed before its reward came"), 0);
  EXPECT_GE(LinesWith(folder / "data" / "outbox.jsonl", "\"watch_reward:drone\""), 1);
  EXPECT_GE(LinesWith(folder / "data" / "washday.log", "unloaded into dust box"), 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace washday::test
