// The tutorial played by the autopilot from a fresh data folder: day 1 goes through
// every step, also when the game is quit in the middle and started again.
#include <gtest/gtest.h>

#include "tests/e2e/run_binary.h"

namespace washday::test {
namespace {

// The steps whose test every way through the tutorial passes; steps 2 and 5 can also
// be passed by their shortcuts (an energy item picked up after emptying the tank, the
// upgrade window opened with the carry station already released).
constexpr int kAlwaysChecked[] = {0, 1, 3, 4, 6, 7, 8};

std::vector<std::string> Autoplay(const std::filesystem::path& data, const std::string& limit,
                                  const std::string& value) {
  return {"--headless", "--fixed-dt", "0.0333", "--autoplay", limit, value, "--data-dir", data.string()};
}

void ExpectFinished(const nlohmann::json& save) {
  EXPECT_EQ(save["data_tuto"], 9);
  for (const int step : kAlwaysChecked) EXPECT_EQ(save["data_tuto_process[" + std::to_string(step) + "]"], 1) << step;
}

TEST(TutorialRun, TheAutopilotPlaysDayOneThroughEveryStep) {
  const auto folder = FreshFolder("tutorial");
  const auto run = RunWashday(Autoplay(folder / "data", "--days", "1"), folder / "report.json");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.report["exit"], "days");
  ExpectFinished(run.report["save"]);
  std::filesystem::remove_all(folder);
}

TEST(TutorialRun, AQuitInTheMiddleGoesOnFromTheSavedStep) {
  const auto folder = FreshFolder("tutorial_restart");
  const auto first = RunWashday(Autoplay(folder / "data", "--frames", "450"), folder / "first.json");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const int reached = first.report["save"]["data_tuto"];
  ASSERT_GT(reached, 0);
  ASSERT_LT(reached, 9) << "the first run should stop in the middle of the tutorial";

  const auto second = RunWashday(Autoplay(folder / "data", "--days", "1"), folder / "second.json");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ExpectFinished(second.report["save"]);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace washday::test
