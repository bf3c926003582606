// The autopilot playing the first four days from a fresh data folder turns every clean
// area of each day it completes clean, and the log says so once per area. With
// -DWASHDAY_LAP=ON release builds check the same over the whole first lap (lap_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/run_binary.h"
#include "tests/e2e/run_files.h"

namespace washday::test {
namespace {

constexpr int kDays = 4;

TEST(CleanAreaRun, TheAutopilotCleansEveryAreaOfTheDaysItCompletesOnceEach) {
  const auto folder = FreshFolder("clean_areas");
  const auto run = AutoplayDays(folder, kDays);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The autopilot may still get stuck on a day; the days it completed are checked all the same.
  const int completed = run.report["days_completed"].get<int>();
  ASSERT_GE(completed, 2) << "the first day with a clean area is day 2";
  EXPECT_GT(ExpectEveryAreaCleanedOnce(folder / "data" / "washday.log", completed), 0)
      << "none of the days played has a clean area";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace washday::test
