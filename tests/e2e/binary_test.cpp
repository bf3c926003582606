/*
 * Starts the built program through RunWashday with real command lines and judges it by its exit
 * code, its printed output and the JSON report it writes. Fixed steps make the frame count and the
 * simulated time computable from the arguments, so several checks are exact numbers. Two tests
 * start the program twice on one data folder: the second run has to pick up the progress the first
 * one saved, and the two reports go to separate files to be compared.
 */
#include <gtest/gtest.h>

#include "tests/e2e/run_binary.h"

namespace washday::test {
namespace {

TEST(Binary, FixedStepHeadlessRunReportsFramesAndTime) {
  const auto folder = FreshFolder("fixed_step");
  const auto run =
      RunWashday({"--headless", "--fixed-dt", "0.0333", "--frames", "30", "--data-dir", (folder / "data").string()},
                 folder / "report.json");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.report["exit"], "frames");
  EXPECT_EQ(run.report["frames"], 30);
  // Thirty steps of 0.0333 make 0.999 seconds, not a full one. The tolerance is far smaller than
  // one step, so a single frame too many or too few fails.
  EXPECT_NEAR(run.report["sim_seconds"].get<double>(), 0.999, 1e-4);
  EXPECT_TRUE(run.report["errors"].empty());
  EXPECT_TRUE(run.report.contains("frame_ms"));
  // Where the time went, phase by phase; a headless run draws nothing.
  for (const char* phase : {"input", "physics", "update", "late_update", "render", "cleanup", "end_frame"}) {
    // Zero passes, since a phase may take no measurable time.
    EXPECT_GE(run.report["frame_phases_ms"][phase].get<double>(), 0.0) << phase;
  }
  EXPECT_FALSE(run.report.contains("draw_calls"));
  EXPECT_GT(run.report["first_frame_at"]["launcher"].get<double>(), 0.0);
  EXPECT_TRUE(std::filesystem::exists(folder / "data/washday.log"));
  std::filesystem::remove_all(folder);
}

TEST(Binary, MissingSceneEndsInAnErrorNamingIt) {
  const auto folder = FreshFolder("missing_scene");
  const auto run = RunWashday({"--headless", "--fixed-dt", "0.0333", "--frames", "2", "--scene", "nowhere",
                               "--data-dir", (folder / "data").string()},
                              folder / "report.json");
  EXPECT_NE(run.exitCode, 0);
  // An empty list has to stop the test here, because the next check reads element 0.
  ASSERT_FALSE(run.report["errors"].empty()) << run.output;
  EXPECT_NE(run.report["errors"][0].get<std::string>().find("nowhere"), std::string::npos);
  std::filesystem::remove_all(folder);
}

TEST(Binary, BadOptionIsRefusedWithUsage) {
  const auto folder = FreshFolder("bad_option");
  // Not-a-number and infinite values parse as numbers, but no frame or limit can have them.
  const std::vector<std::vector<std::string>> refused = {
      {"--frames", "many"}, {"--fixed-dt", "nan"}, {"--fixed-dt", "inf"}, {"--fixed-dt", "-0.1"},
      {"--seconds", "nan"}, {"--seconds", "inf"},  {"--seconds", "0"}};
  // In each pair args[0] is the option and args[1] its value, so {"--fixed-dt", "nan"} must print
  // "bad value for --fixed-dt" followed by the usage text, and exit with 2.
  for (const auto& args : refused) {
    const auto run = RunWashday(args, folder / "report.json");
    EXPECT_EQ(run.exitCode, 2) << args[0] << " " << args[1];
    EXPECT_NE(run.output.find("bad value for " + args[0]), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("usage: washday"), std::string::npos);
  }
  std::filesystem::remove_all(folder);
}

TEST(Binary, RunEndedBySecondsSaysSo) {
  const auto folder = FreshFolder("seconds_exit");
  const auto run =
      RunWashday({"--headless", "--fixed-dt", "0.05", "--seconds", "0.5", "--data-dir", (folder / "data").string()},
                 folder / "report.json");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.report["exit"], "seconds");
  // No frame limit is passed, so only the time can end this run: 0.5 / 0.05 gives ten frames. The
  // count is exact, so rounding in the sum of the steps must not add an eleventh.
  EXPECT_EQ(run.report["frames"], 10);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace washday::test

namespace washday::test {
namespace {

TEST(Binary, FreshDataFolderEntersTheFirstDayAndASecondRunContinues) {
  const auto folder = FreshFolder("first_day");
  // Both runs share these arguments and with them the data folder. 300 frames are 9.99 game
  // seconds, and without --autoplay nobody plays.
  const std::vector<std::string> args = {
      "--headless", "--fixed-dt", "0.0333", "--frames", "300", "--data-dir", (folder / "data").string()};
  const auto first = RunWashday(args, folder / "first.json");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(first.report["scene"], "game");
  EXPECT_EQ(first.report["save"]["data_day_index"], 0);
  EXPECT_EQ(first.report["save"]["data_day_first"], 1);
  EXPECT_EQ(first.report["save"]["data_play_count"], 1);
  EXPECT_EQ(first.report["save"]["data_day_play_count[0]"], 1);

  const auto second = RunWashday(args, folder / "second.json");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  // Starting again counts one more play, in total and for the day at index 0, but leaves the money
  // as the first run saved it.
  EXPECT_EQ(second.report["save"]["data_play_count"], 2);
  EXPECT_EQ(second.report["save"]["data_day_play_count[0]"], 2);
  EXPECT_EQ(second.report["save"]["data_money"], first.report["save"]["data_money"]);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace washday::test

namespace washday::test {
namespace {

TEST(Binary, AutopilotCompletesThreeDaysAndTheNextRunGoesOnFromDayFour) {
  const auto folder = FreshFolder("autoplay");
  // The frame limit is only a stop for a stuck run: 60000 steps are 1998 game seconds. An exit of
  // "days" below shows that the third completed day ended the run before that.
  const std::vector<std::string> args = {
      "--headless", "--fixed-dt", "0.0333", "--autoplay", "--days",
      "3",          "--frames",   "60000",  "--data-dir", (folder / "data").string()};
  const auto first = RunWashday(args, folder / "first.json");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(first.report["exit"], "days");
  EXPECT_EQ(first.report["days_completed"], 3);
  // The index counts from 0, so 3 after three completed days means day four is next.
  EXPECT_EQ(first.report["save"]["data_day_index"], 3);

  // A short run without --autoplay, about four game seconds, so the values compared below are
  // those loaded from the first run's save.
  const auto second =
      RunWashday({"--headless", "--fixed-dt", "0.0333", "--frames", "120", "--data-dir", (folder / "data").string()},
                 folder / "second.json");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(second.report["save"]["data_day_index"], 3);
  EXPECT_EQ(second.report["save"]["data_money"], first.report["save"]["data_money"]);
  EXPECT_EQ(second.report["save"]["data_energy[0]"], first.report["save"]["data_energy[0]"]);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace washday::test
