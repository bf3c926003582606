// The same fixed-step command gives the same run whatever the machine and shell around
// it say: a short autopilot run under two environments (locale, time zone, home and
// working folder all different) saves the same progress, byte for byte.
#include <gtest/gtest.h>

#include "tests/e2e/run_binary.h"
#include "tests/engine/platform/scoped_environment.h"

namespace washday::test {
namespace {

struct Surroundings {
  const char* locale;
  const char* timeZone;
  const char* home;  // null: none at all
  bool inRootFolder;
};

BinaryRun AutoplayOneDayIn(const std::filesystem::path& folder, const Surroundings& around) {
  engine::test::ScopedEnvironment environment;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) environment.Set(variable, around.locale);
  environment.Set("TZ", around.timeZone);
  environment.Set("HOME", around.home);
  environment.Set("XDG_DATA_HOME", nullptr);
  return RunWashday({"--headless", "--fixed-dt", "0.0333333", "--seed", "3", "--autoplay", "--days", "1", "--frames",
                     "20000", "--data-dir", (folder / "data").string()},
                    folder / "report.json", around.inRootFolder ? std::filesystem::path("/") : folder);
}

TEST(RepeatableRun, TheSameCommandGivesTheSameRunWhateverTheMachineAroundItSays) {
  const auto first = FreshFolder("repeat_env_a");
  const auto second = FreshFolder("repeat_env_b");
  const BinaryRun a = AutoplayOneDayIn(first, {"C", "UTC", "/tmp", false});
  const BinaryRun b = AutoplayOneDayIn(second, {"ja_JP.UTF-8", "Asia/Tokyo", nullptr, true});
  ASSERT_EQ(a.report["days_completed"], 1) << a.output;
  ASSERT_EQ(b.report["days_completed"], 1) << b.output;
  EXPECT_EQ(a.report["save"].dump(), b.report["save"].dump());
  EXPECT_EQ(a.report["days"].dump(), b.report["days"].dump());
  EXPECT_EQ(a.report["frames"], b.report["frames"]);
  EXPECT_EQ(b.report["device"], (nlohmann::json{{"language", "en"}, {"network", "online"}, {"model", "Desktop"}}));
  std::filesystem::remove_all(first);
  std::filesystem::remove_all(second);
}

}  // namespace
}  // namespace washday::test
