#include <gtest/gtest.h>

#include "tests/e2e/run_binary.h"

namespace washday::test {
namespace {

TEST(Binary, FixedStepHeadlessRunReportsFramesAndTime) {
  const auto folder = FreshFolder("fixed_step");
  const auto run = RunWashday({"--headless", "--fixed-dt", "0.0333", "--frames", "30", "--data-dir",
                               (folder / "data").string()},
                              folder / "report.json");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.report["exit"], "frames");
  EXPECT_EQ(run.report["frames"], 30);
  EXPECT_NEAR(run.report["sim_seconds"].get<double>(), 0.999, 1e-4);
  EXPECT_TRUE(run.report["errors"].empty());
  EXPECT_TRUE(run.report.contains("frame_ms"));
  EXPECT_TRUE(std::filesystem::exists(folder / "data/washday.log"));
  std::filesystem::remove_all(folder);
}

TEST(Binary, MissingSceneEndsInAnErrorNamingIt) {
  const auto folder = FreshFolder("missing_scene");
  const auto run = RunWashday({"--headless", "--fixed-dt", "0.0333", "--frames", "2", "--scene", "nowhere",
                               "--data-dir", (folder / "data").string()},
                              folder / "report.json");
  EXPECT_NE(run.exitCode, 0);
  ASSERT_FALSE(run.report["errors"].empty()) << run.output;
  EXPECT_NE(run.report["errors"][0].get<std::string>().find("nowhere"), std::string::npos);
  std::filesystem::remove_all(folder);
}

TEST(Binary, BadOptionIsRefusedWithUsage) {
  const auto folder = FreshFolder("bad_option");
  const auto run = RunWashday({"--frames", "many"}, folder / "report.json");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("bad value for --frames"), std::string::npos);
  EXPECT_NE(run.output.find("usage: washday"), std::string::npos);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace washday::test
