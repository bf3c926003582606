// The autopilot playing the first days from a fresh data folder uses the stations of
// the reward loop: it watches an advert for a boost and for the drone (the analytics
// outbox has both events) and lets a cart carry mud to a dust box (the log line of an
// unload). Each boost advert watched pays its boost. With -DWASHDAY_LAP=ON release
// builds check the first fifteen days of the whole lap (lap_test.cpp).
#include <gtest/gtest.h>

#include "tests/e2e/run_binary.h"
#include "tests/e2e/run_files.h"

namespace washday::test {
namespace {

constexpr int kDays = 5;

TEST(StationRewardsRun, BoostsTheDroneAndTheCartsAreUsedInTheFirstDays) {
  const auto folder = FreshFolder("station_rewards");
  const auto run = AutoplayDays(folder, kDays);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.report["days_completed"], kDays);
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
