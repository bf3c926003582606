// The binary's boot from a fresh data folder through "main" and "resource" against the
// level server over HTTPS: into the game when the server answers, waiting at the
// connection-error window when it is down, and going on once it is back and the
// window's button is pressed.
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "tests/e2e/run_binary.h"
#include "tests/engine/platform/closed_port.h"
#include "tests/engine/platform/level_server_process.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class BinaryBoot : public ::testing::Test {
 protected:
  BinaryBoot() { EXPECT_TRUE(engine::test::LevelServerProcess::MakeCertificate(folder.path())); }

  // A headless fixed-step run of ten game seconds that trusts the test's certificate.
  BinaryRun Boot(const std::string& levelUrl) {
    return RunWashday({"--headless", "--fixed-dt", "0.0333", "--frames", "300", "--data-dir", DataFolder().string(),
                       "--level-url", levelUrl, "--set", "http.ca_file=" + (folder / "cert.pem").string()},
                      folder / "report.json");
  }
  static std::string LocalUrl(int port) { return "https://127.0.0.1:" + std::to_string(port); }
  std::filesystem::path DataFolder() const { return folder / "data"; }
  std::string LogText() const { return engine::ReadTextFile(DataFolder() / "washday.log").value_or(""); }
  static int DocumentFirstMoney() {
    const auto text = engine::ReadTextFile(WASHDAY_ASSETS_DIR "/levels/gleamfolk/data_v6_def.json");
    return std::stoi(nlohmann::json::parse(text.value_or("{}")).value("first_money", "-1"));
  }

  engine::test::TempFolder folder;
};

TEST_F(BinaryBoot, FreshInstallEntersTheGameWithTheDownloadedMoney) {
  engine::test::LevelServerProcess server(folder.path(), WASHDAY_ASSETS_DIR "/levels");
  ASSERT_TRUE(server.running());
  const BinaryRun run = Boot(server.Url(""));
  ASSERT_TRUE(run.report.is_object()) << run.output;
  // What the game scene itself reports is for its own tests; the boot adds no error.
  for (const auto& error : run.report["errors"]) EXPECT_THAT(error.get<std::string>(), Not(HasSubstr("level")));
  EXPECT_EQ(run.report["scene"], "game");
  EXPECT_EQ(run.report["save"]["data_play_count"], 1);
  EXPECT_EQ(run.report["save"]["data_money"], DocumentFirstMoney());
  EXPECT_THAT(LogText(), HasSubstr("level document received from " + server.Url("/gleamfolk/data_v6_def.json")));
  EXPECT_THAT(LogText(), HasSubstr("level document ready: loading \"game\""));
  // The app passes the project's version to the engine: "dl_version:" and three numbers.
  const std::string outbox = engine::ReadTextFile(DataFolder() / "outbox.jsonl").value_or("");
  EXPECT_THAT(outbox, ::testing::ContainsRegex("\"dl_version:[0-9]+\\.[0-9]+\\.[0-9]+\""));
}

TEST_F(BinaryBoot, WithTheServerDownTheErrorWindowWaitsAndNothingIsSpent) {
  const engine::test::ClosedPort nobodyListens;
  const std::string url = LocalUrl(nobodyListens.port());
  const BinaryRun run = Boot(url);
  ASSERT_EQ(run.exitCode, 0) << "a dead network is no error of the program\n" << run.output;
  EXPECT_EQ(run.report["scene"], "resource");
  EXPECT_EQ(run.report["save"]["data_play_count"], 0);
  EXPECT_THAT(run.report["warnings"].get<std::vector<std::string>>(),
              Contains(StartsWith("level document not downloaded from " + url +
                                  "/gleamfolk/data_v6_def.json (no connection)")));
  EXPECT_THAT(LogText(), HasSubstr("showing the connection-error window"));
}

// The server answers 503 to the first request only: the error window shows, the
// autopilot presses its button like a player would, and the retry enters the game.
// A fixed-step run, so the steps come in the same frames every time.
TEST_F(BinaryBoot, AutopilotClosesTheErrorWindowAndTheGameFollowsOnceTheServerIsBack) {
  engine::test::LevelServerProcess server(folder.path(), WASHDAY_ASSETS_DIR "/levels", {"--down-for", "1"});
  ASSERT_TRUE(server.running());
  const BinaryRun run = RunWashday(
      {"--headless", "--autoplay", "--fixed-dt", "0.0333", "--frames", "450", "--data-dir", DataFolder().string(),
       "--level-url", server.Url(""), "--set", "http.ca_file=" + (folder / "cert.pem").string()},
      folder / "report.json");
  ASSERT_TRUE(run.report.is_object()) << run.output;
  const std::string log = LogText();
  const size_t shown = log.find("showing the connection-error window");
  ASSERT_NE(shown, std::string::npos) << log;
  EXPECT_NE(log.find("level document ready: loading \"game\"", shown), std::string::npos) << log;
  EXPECT_EQ(run.report["scene"], "game");
  EXPECT_EQ(run.report["save"]["data_play_count"], 1);
}

}  // namespace
}  // namespace washday::test
