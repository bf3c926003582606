// The same fixed-step command gives the same run whatever the machine and shell around
// it say: a short autopilot run under two environments (locale, time zone, home and
// working folder all different, and where the machine allows it no network interface
// at all) saves the same progress, byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/e2e/run_binary.h"
#include "tests/engine/platform/scoped_environment.h"

namespace washday::test {
namespace {

struct Surroundings {
  const char* locale;
  const char* timeZone;
  const char* home;  // null: none at all
  bool inRootFolder;
  std::vector<std::string> launcher;  // a sandbox to run in, or nothing
};

// A network namespace of its own, with no interface but a loopback that is down, where
// the machine lets an unprivileged process make one; nothing where it does not.
std::vector<std::string> WithoutNetwork() {
  const std::vector<std::string> sandbox = {"/usr/bin/unshare", "--user", "--map-root-user", "--net"};
  if (access(sandbox.front().c_str(), X_OK) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    execl(sandbox[0].c_str(), sandbox[0].c_str(), sandbox[1].c_str(), sandbox[2].c_str(), sandbox[3].c_str(),
          "/bin/true", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? sandbox : std::vector<std::string>{};
}

BinaryRun AutoplayOneDayIn(const std::filesystem::path& folder, const Surroundings& around) {
  engine::test::ScopedEnvironment environment;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) environment.Set(variable, around.locale);
  environment.Set("TZ", around.timeZone);
  environment.Set("HOME", around.home);
  environment.Set("XDG_DATA_HOME", nullptr);
  return RunWashday({"--headless", "--fixed-dt", "0.0333333", "--seed", "3", "--autoplay", "--days", "1", "--frames",
                     "20000", "--data-dir", (folder / "data").string()},
                    folder / "report.json", around.inRootFolder ? std::filesystem::path("/") : folder, around.launcher);
}

TEST(RepeatableRun, TheSameCommandGivesTheSameRunWhateverTheMachineAroundItSays) {
  const auto first = FreshFolder("repeat_env_a");
  const auto second = FreshFolder("repeat_env_b");
  const BinaryRun a = AutoplayOneDayIn(first, {"C", "UTC", "/tmp", false, {}});
  const BinaryRun b = AutoplayOneDayIn(second, {"ja_JP.UTF-8", "Asia/Tokyo", nullptr, true, WithoutNetwork()});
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
