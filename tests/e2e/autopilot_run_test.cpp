// Fixed-step autopilot runs of the real binary from a fresh data folder: the same
// command gives the same saved progress, byte for byte, and the days of the first lap
// are won in time, each listed in the report. CI plays the first days;
// WASHDAY_LAP_DAYS=40 plays the whole first lap.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/e2e/run_binary.h"

namespace washday::test {
namespace {

constexpr double kLongestDaySeconds = 8 * 60.0;

int LapDays() {
  const char* days = std::getenv("WASHDAY_LAP_DAYS");
  return days ? std::atoi(days) : 2;
}

BinaryRun Autoplay(const std::filesystem::path& folder, int days, const std::string& seed) {
  return RunWashday(
      {"--headless", "--fixed-dt", "0.0333333", "--seed", seed, "--autoplay", "--days", std::to_string(days),
       "--frames", std::to_string(days * 20000), "--data-dir", (folder / "data").string()},
      folder / "report.json");
}

TEST(AutopilotRun, TheSameFixedStepCommandSavesTheSameProgress) {
  const auto first = FreshFolder("autopilot_same_a");
  const auto second = FreshFolder("autopilot_same_b");
  const BinaryRun a = Autoplay(first, 2, "7");
  const BinaryRun b = Autoplay(second, 2, "7");
  ASSERT_EQ(a.report["days_completed"], 2) << a.output;
  EXPECT_EQ(a.report["save"].dump(), b.report["save"].dump());
  EXPECT_EQ(a.report["days"].dump(), b.report["days"].dump());
  EXPECT_EQ(a.report["frames"], b.report["frames"]);
  std::filesystem::remove_all(first);
  std::filesystem::remove_all(second);
}

TEST(AutopilotRun, TheDaysOfTheFirstLapAreWonInTimeAndListedInTheReport) {
  const int days = LapDays();
  const auto folder = FreshFolder("autopilot_lap");
  const BinaryRun run = Autoplay(folder, days, "1");
  ASSERT_EQ(run.report["days_completed"], days) << "stalled on day " << run.report["save"]["data_day_index"];
  const auto& list = run.report["days"];
  ASSERT_EQ(list.size(), static_cast<size_t>(days));
  for (int i = 0; i < days; ++i) {
    const auto& day = list[static_cast<size_t>(i)];
    EXPECT_EQ(day["day"], i + 1);
    EXPECT_GT(day["sim_seconds"].get<double>(), 0.0) << "day " << i + 1;
    EXPECT_LE(day["sim_seconds"].get<double>(), kLongestDaySeconds) << "day " << i + 1;
    for (const char* field : {"money", "energy", "power", "range", "capacity"}) EXPECT_TRUE(day.contains(field));
  }
  EXPECT_GE(list.back()["power"].get<int>(), 1) << "the autopilot bought upgrades";
  if (days >= 40) {
    EXPECT_EQ(run.report["save"]["data_lap_count"], 1);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace washday::test
