/*
 * Appends events through the outbox and reads the file back to check the shape of a line,
 * appending by successive instances, recovery from a folder that cannot be written, and the
 * handling of broken text. Each test makes its OutboxFolder first, so that the lines land in a
 * temporary folder.
 */
#include "game/services/outbox.h"

#include <gtest/gtest.h>

#include "engine/platform/app_paths.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/game/services/outbox_folder.h"

namespace washday::services {
namespace {

TEST(Outbox, EachEventIsOneLineWithTimeServiceEventAndParameters) {
  test::OutboxFolder folder;
  Outbox outbox;
  outbox.Append("attribution", "level_start_3", {{"b", 2}, {"a", "one"}});
  outbox.Append("game_analytics", "game_start:stage_no_3", nlohmann::ordered_json::object(), {{"custom_01", "def"}});

  const auto lines = folder.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0]["time"].is_string());
  EXPECT_EQ(lines[0]["service"], "attribution");
  EXPECT_EQ(lines[0]["event"], "level_start_3");
  EXPECT_EQ(lines[0]["parameters"].dump(), R"({"b":2,"a":"one"})");  // in the order given
  // The first event was given no context, so the key is absent, not empty.
  EXPECT_FALSE(lines[0].contains("context"));
  EXPECT_EQ(lines[1]["context"]["custom_01"], "def");
}

TEST(Outbox, AppendsToWhatEarlierRunsLeft) {
  test::OutboxFolder folder;
  // Each outbox is gone at the end of its statement, so the second shares nothing with the first
  // but the file.
  Outbox{}.Append("attribution", "first", nlohmann::ordered_json::object());
  Outbox{}.Append("attribution", "second", nlohmann::ordered_json::object());
  EXPECT_EQ(folder.Events("attribution"), (std::vector<std::string>{"first", "second"}));
}

TEST(Outbox, AnUnwritableFolderIsLoggedOnceAndRecordingResumesWhenItWorksAgain) {
  test::OutboxFolder folder;
  // This folder does not exist yet, so each append fails until it is created below.
  engine::SetPersistentDataPath(folder.path() / "missing");
  engine::test::LogCapture log;
  Outbox outbox;
  for (int i = 0; i < 3; ++i) outbox.Append("attribution", "lost", nlohmann::ordered_json::object());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("cannot append"), std::string::npos) << log.lines()[0];

  std::filesystem::create_directory(folder.path() / "missing");
  outbox.Append("attribution", "kept", nlohmann::ordered_json::object());
  EXPECT_TRUE(log.Contains("again"));
  // The three failed events are not kept and written later.
  EXPECT_EQ(folder.Events("attribution"), (std::vector<std::string>{"kept"}));
}

TEST(Outbox, TextThatIsNotUtf8IsReplacedRatherThanLosingTheLine) {
  test::OutboxFolder folder;
  // 0xff never occurs in UTF-8, and 0xc3 is a lead byte with nothing after it. The JSON library's
  // strict output would throw on either.
  Outbox{}.Append("game_analytics", "bad\xff", {{"name", "\xc3"}});
  const auto lines = folder.Lines();
  ASSERT_EQ(lines.size(), 1u);
  // ef bf bd is the UTF-8 form of U+FFFD, the replacement character.
  EXPECT_EQ(lines[0]["event"], "bad\xef\xbf\xbd");
}

}  // namespace
}  // namespace washday::services
