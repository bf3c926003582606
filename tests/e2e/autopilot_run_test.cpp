// Short fixed-step autopilot runs of the real binary from a fresh data folder: the same
// command gives the same saved progress, byte for byte, and the first days are won in
// time, each listed in the report. Release builds configured with -DWASHDAY_LAP=ON play
// the whole first lap instead (lap_test.cpp).
#include <gtest/gtest.h>

#include "tests/e2e/run_binary.h"
#include "tests/e2e/run_files.h"

namespace washday::test {
namespace {

constexpr int kDays = 2;

BinaryRun Autoplay(const std::filesystem::path& folder, const std::string& seed) {
  return RunWashday(
      {"--headless", "--fixed-dt", "0.0333333", "--seed", seed, "--autoplay", "--days", std::to_string(kDays),
       "--frames", std::to_string(kDays * 20000), "--data-dir", (folder / "data").string()},
      folder / "report.json");
}

TEST(AutopilotRun, TheSameFixedStepCommandSavesTheSameProgress) {
  const auto first = FreshFolder("autopilot_same_a");
  const auto second = FreshFolder("autopilot_same_b");
  const BinaryRun a = Autoplay(first, "7");
  const BinaryRun b = Autoplay(second, "7");
  ASSERT_EQ(a.report["days_completed"], kDays) << a.output;
  EXPECT_EQ(a.report["save"].dump(), b.report["save"].dump());
  EXPECT_EQ(a.report["days"].dump(), b.report["days"].dump());
  EXPECT_EQ(a.report["frames"], b.report["frames"]);
  std::filesystem::remove_all(first);
  std::filesystem::remove_all(second);
}

TEST(AutopilotRun, TheFirstDaysAreWonInTimeAndListedInTheReport) {
  const auto folder = FreshFolder("autopilot_days");
  const BinaryRun run = Autoplay(folder, "1");
  ASSERT_EQ(run.report["days_completed"], kDays) << "stalled on day " << run.report["save"]["data_day_index"];
  ExpectEachDayListedInTime(run.report, kDays);
  EXPECT_GE(run.report["days"].back()["power"].get<int>(), 1) << "the autopilot bought upgrades";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace washday::test
