// The launcher scene in the real binary: the consent decision against the level
// server's tracking reply and its faults, the launch link's opt-out read back from the
// outbox, and the reminders a run leaves behind.
#include <gmock/gmock.h>

#include <set>

#include "engine/platform/files.h"
#include "engine/platform/local_date_time.h"
#include "tests/e2e/run_binary.h"
#include "tests/engine/platform/closed_port.h"
#include "tests/engine/platform/level_server_process.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Keeps the certificate, the data folder and the report of one test in a temporary folder. The
// data folder stays between calls of Launch within a test, so a later run sees what an earlier one
// saved unless the test removes it.
class BinaryLaunch : public ::testing::Test {
 protected:
  // The certificate must exist before Launch names cert.pem as the CA file. EXPECT is used because
  // ASSERT returns from the function, which a constructor does not allow.
  BinaryLaunch() { EXPECT_TRUE(engine::test::LevelServerProcess::MakeCertificate(folder.path())); }

  // A headless fixed-step run of ten game seconds, the tracking server at the port.
  BinaryRun Launch(int trackingPort, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args{"--headless",
                                  "--fixed-dt",
                                  "0.0333",
                                  "--frames",
                                  "300",
                                  "--data-dir",
                                  DataFolder().string(),
                                  "--set",
                                  "http.ca_file=" + (folder / "cert.pem").string(),
                                  "--set",
                                  "tracking.host=127.0.0.1:" + std::to_string(trackingPort)};
    // The extra options come after the fixed ones, such as the launch link of the opt-out test.
    args.insert(args.end(), extra.begin(), extra.end());
    return RunWashday(args, folder / "report.json");
  }
  std::filesystem::path DataFolder() const { return folder / "data"; }
  std::string LogText() const { return engine::ReadTextFile(DataFolder() / "washday.log").value_or(""); }
  // The services of the outbox's lines; none when there is no outbox.
  std::vector<std::string> OutboxServices() const {
    std::vector<std::string> services;
    const std::string text = engine::ReadTextFile(DataFolder() / "outbox.jsonl").value_or("");
    // Takes one JSON object per line. If the last line has no newline, end is npos and substr cuts
    // the oversized length down to the rest of the text. With a newline, say at position 19 of 20
    // characters, from becomes 20 and the loop ends. An empty line in between would make the
    // parser throw.
    for (size_t from = 0; from < text.size();) {
      const size_t end = text.find('\n', from);
      const auto line = nlohmann::json::parse(text.substr(from, end - from));
      services.push_back(line["service"]);
      from = end == std::string::npos ? text.size() : end + 1;
    }
    return services;
  }

  engine::test::TempFolder folder;
};

// One way for the tracking request to go wrong. With refused set no server is started and
// serverOptions goes unused. The name becomes the end of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct FaultCase {
  const char* name;
  std::vector<std::string> serverOptions;
  bool refused;
};

class TrackingFault : public BinaryLaunch, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(TrackingFault, NeverStopsTheGameFromStarting) {
  // Optional, so that the refused case starts no server; declared out here because the server has
  // to live until the run is over.
  std::optional<engine::test::LevelServerProcess> server;
  const engine::test::ClosedPort nobodyListens;  // held for the run, so no one else takes it
  int port = 0;
  if (GetParam().refused) {
    port = nobodyListens.port();
  } else {
    server.emplace(folder.path(), WASHDAY_ASSETS_DIR "/levels", GetParam().serverOptions);
    ASSERT_TRUE(server->running());
    port = server->port();
  }
  const BinaryRun run = Launch(port);
  ASSERT_TRUE(run.report.is_object()) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.report["scene"], "game");
  // Whatever the fault, the outcome is the same: consent counts as opted in and the launcher goes
  // on to "main".
  EXPECT_THAT(LogText(), HasSubstr("tracking consent: opted in"));
  EXPECT_THAT(LogText(), HasSubstr("launcher: consent decided; loading \"main\""));
}

// In the Garbage body the escape \xff ends at the brace, which is no hex digit. A letter from a to
// f or a digit put there would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(Replies, TrackingFault,
                         ::testing::Values(FaultCase{"EmptyText", {"--tracking-message", ""}, false},
                                           FaultCase{"Refused", {}, true},
                                           FaultCase{"SlowPastTheTimeOut", {"--delay-ms", "4000"}, false},
                                           FaultCase{"ServerError", {"--status", "502"}, false},
                                           FaultCase{"Garbage", {"--tracking-body", "\x01\xff{{{"}, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BinaryLaunch, ADialogTextHoldsTheLauncherUntilAButtonIsPressed) {
  engine::test::LevelServerProcess server(folder.path(), WASHDAY_ASSETS_DIR "/levels",
                                          {"--tracking-message", "May %D_NAME% track you?"});
  ASSERT_TRUE(server.running());
  // Launch passes no --autoplay, so no button is pressed and the launcher must still be the scene
  // when the 300 frames are over.
  const BinaryRun run = Launch(server.port());
  ASSERT_TRUE(run.report.is_object()) << run.output;
  EXPECT_EQ(run.report["scene"], "launcher");
  EXPECT_THAT(LogText(), Not(HasSubstr("loading \"main\"")));
}

TEST_F(BinaryLaunch, TheOptOutLinkKeepsEveryAnalyticsEventOutOfTheOutboxThenAndAfter) {
  const engine::test::ClosedPort nobodyListens;
  // Nothing listens on this port, so the tracking request fails and consent falls to opted in, as
  // in the Refused case above. That is why the control run sends events.
  const int port = nobodyListens.port();
  // Without the link the same run does send: the check below means something.
  const BinaryRun control = Launch(port);
  ASSERT_EQ(control.report["scene"], "game") << control.output;
  const std::vector<std::string> sent = OutboxServices();
  EXPECT_THAT(sent, ::testing::Contains("game_analytics"));
  EXPECT_THAT(sent, ::testing::Contains("attribution"));
  // Clears the control run's events and saved state, so the opted-out run starts fresh and its
  // outbox can hold only its own lines.
  std::filesystem::remove_all(DataFolder());

  const BinaryRun optedOut = Launch(port, {"--launch-url", "washday://open?src=mail&optout=1"});
  // The scene is checked first because an empty outbox proves nothing if the run never reached the
  // game.
  ASSERT_EQ(optedOut.report["scene"], "game") << optedOut.output;
  EXPECT_THAT(OutboxServices(), ::testing::IsEmpty());
  // This run has no link but the same data folder, so the opt-out must have been saved by the run
  // before.
  const BinaryRun next = Launch(port);
  ASSERT_EQ(next.report["scene"], "game") << next.output;
  EXPECT_THAT(OutboxServices(), ::testing::IsEmpty());
  EXPECT_THAT(LogText(), HasSubstr("tracking consent: opted out"));
}

TEST_F(BinaryLaunch, AQuitLeavesSevenRemindersAtSevenAndTheNextStartClearsThem) {
  const engine::test::ClosedPort nobodyListens;
  const int port = nobodyListens.port();
  // Read before the launch, so the date compared below is that of the start even if the run passes
  // midnight.
  const engine::LocalDateTime before = engine::LocalDateTime::Now();
  Launch(port);
  const auto schedule = nlohmann::json::parse(engine::ReadTextFile(DataFolder() / "notifications.json").value_or("{}"));
  const auto& scheduled = schedule["scheduled"];
  ASSERT_EQ(scheduled.size(), 7u) << schedule.dump(2);
  std::set<std::string> texts;
  for (const auto& entry : scheduled) {
    EXPECT_THAT(entry["fire_time"].get<std::string>(), ::testing::EndsWith("T19:00:00"));
    texts.insert(entry["title"].get<std::string>() + entry["text"].get<std::string>());
  }
  // A set drops duplicates, so seven entries remain only if every title and text pair differs.
  EXPECT_EQ(texts.size(), 7u);
  // The first is today at seven, or tomorrow once it is seven or later.
  const std::string first = scheduled[0]["fire_time"];
  // The limit is 18 and not 19 to leave the run an hour: one started at 17:59 still ends before
  // seven, while one started at 18:59 might not. From 18 on the date goes unchecked.
  if (before.hour < 18) {
    EXPECT_EQ(first.substr(0, 10), before.Format("yyyy-MM-dd"));
  }
  // Has to be checked before the second launch, which is the one that finds the seven reminders
  // and cancels them.
  EXPECT_THAT(LogText(), Not(HasSubstr("7 scheduled reminder(s) cancelled")));
  Launch(port);
  EXPECT_THAT(LogText(), HasSubstr("7 scheduled reminder(s) cancelled"));
}

}  // namespace
}  // namespace washday::test
