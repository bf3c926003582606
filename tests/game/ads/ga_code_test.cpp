/*
 * Checks what GACode sends to the game analytics service by reading back the lines the service
 * writes to the fixture's folder. The fixture adds the sender to the world first and initialises
 * the service second, so its tests begin with the remote configuration still on its way. They call
 * the sender and compare event texts or parsed lines, or run the world's clock past the configured
 * delay and ask for the configuration name. The last test leaves the fixture out and counts the
 * warnings in the log.
 */
#include "game/ads/ga_code.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/platform/log_capture.h"
#include "tests/game/ads/analytics_senders_fixture.h"

namespace washday {
namespace {

constexpr std::string_view kService = "game_analytics";

class GACodeTest : public ::testing::Test, public test::AnalyticsSendersFixture {
 protected:
  // A derived fixture passes its own settings here, because they have to be in place before the
  // sender and the service exist.
  explicit GACodeTest(std::string_view settings = R"({"analytics": {"remote_config_seconds": 1.0}})")
      : AnalyticsSendersFixture(settings), ga_(Add<GACode>()) {
    services_.gameAnalytics().Initialize();
  }
  // Lives on an object of the world, so a test that destroys that object must not use it
  // afterwards.
  GACode& ga_;
};

TEST_F(GACodeTest, EachOperationSendsItsDesignEventText) {
  const struct {
    const char* call;
    std::function<void(GACode&)> send;
    const char* text;
  } kCases[] = {
      {"LevelStart", [](GACode& ga) { ga.LevelStart(3); }, "level_start:stage_no_3"},
      {"LevelComplete", [](GACode& ga) { ga.LevelComplete(20); }, "level_complete:stage_no_20"},
      {"GameStart", [](GACode& ga) { ga.GameStart(16); }, "game_start:stage_no_16"},
      {"WatchReward boost", [](GACode& ga) { ga.WatchReward("boost"); }, "watch_reward:boost"},
      {"WatchReward power", [](GACode& ga) { ga.WatchReward("upgrade_power"); }, "watch_reward:upgrade_power"},
      {"WatchReward range", [](GACode& ga) { ga.WatchReward("upgrade_range"); }, "watch_reward:upgrade_range"},
      {"WatchReward capacity", [](GACode& ga) { ga.WatchReward("upgrade_capacity"); }, "watch_reward:upgrade_capacity"},
      {"WatchReward behind", [](GACode& ga) { ga.WatchReward("behind"); }, "watch_reward:behind"},
      {"WatchReward optional", [](GACode& ga) { ga.WatchReward("optional"); }, "watch_reward:optional"},
      {"WatchReward drone", [](GACode& ga) { ga.WatchReward("drone"); }, "watch_reward:drone"},
      {"DLVersion", [](GACode& ga) { ga.DLVersion("0.1.0"); }, "dl_version:0.1.0"},
      {"TestName", [](GACode& ga) { ga.TestName("test_2"); }, "test_name:test_2"},
      {"ConnectLog", [](GACode& ga) { ga.ConnectLog("retry"); }, "connect_log:retry"},
      {"SendDesignEvent",
       [](GACode& ga) {
         ga.SendDesignEvent({"a", "b", "c"});
       },
       "a:b:c"},
      {"SendDesignEvent empty first part",
       [](GACode& ga) {
         ga.SendDesignEvent({"", "solo"});
       },
       "solo"},
  };
  std::vector<std::string> expected;
  for (const auto& c : kCases) {
    c.send(ga_);
    expected.push_back(c.text);
    // Compares the whole folder after each send, so an operation that sends nothing or sends twice
    // fails under its own name. ASSERT stops there, since every later comparison would fail as
    // well.
    ASSERT_EQ(folder_.Events(kService), expected) << c.call;
  }
}

TEST_F(GACodeTest, ADesignEventWithAValueCarriesIt) {
  ga_.SendDesignEvent({"level_start", "stage_no_3"}, 2.5f);
  const auto lines = folder_.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "level_start:stage_no_3");
  EXPECT_EQ(lines[0]["parameters"]["value"], 2.5);
}

TEST_F(GACodeTest, JoiningPutsTheSeparatorOnlyAfterSomethingWasWritten) {
  const struct {
    std::vector<std::string> parts;
    // A separator is written before a part only if the text so far is not empty. {"", "", "a",
    // "b"} stays empty for two parts and then grows to "a" and "a:b", while {"a", "", "b"} goes
    // through "a:" to "a::b".
    const char* joined;
  } kCases[] = {{{}, ""}, {{"a"}, "a"}, {{"", "", "a", "b"}, "a:b"}, {{"a", ""}, "a:"}, {{"a", "", "b"}, "a::b"}};
  for (const auto& c : kCases) EXPECT_EQ(GACode::JoinDesignEvent(c.parts), c.joined);
}

TEST_F(GACodeTest, EventsWhileSubmissionIsOffAreDropped) {
  services_.gameAnalytics().SetEnabledEventSubmission(false);
  ga_.LevelStart(3);
  services_.gameAnalytics().SetEnabledEventSubmission(true);
  ga_.GameStart(3);
  // The earlier event does not turn up once submission is on again: it was dropped, not queued.
  EXPECT_EQ(folder_.Events(kService), (std::vector<std::string>{"game_start:stage_no_3"}));
}

TEST_F(GACodeTest, TheCustomDimensionGoesWithLaterEvents) {
  ga_.CallSetCustomDimension01("test_4");
  ga_.GameStart(1);
  const auto lines = folder_.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["context"]["custom_01"], "test_4");
}

TEST_F(GACodeTest, ConfigNameIsEmptyUntilTheRemoteConfigurationArrivesThenDefaultsToDef) {
  engine::test::LogCapture log;
  // 0.9 s stops short of the 1.0 s delay and the next 0.2 s goes past it, with 0.1 s to spare on
  // either side for whole frames.
  RunFor(0.9f);
  EXPECT_EQ(ga_.CheckIsRemoteConfigsReary(), "");
  EXPECT_FALSE(log.Contains("*** remote configs update event finish."));
  RunFor(0.2f);
  EXPECT_EQ(ga_.CheckIsRemoteConfigsReary(), "def");
  EXPECT_TRUE(log.Contains("*** remote configs update event finish."));
}

class GACodeWithRemoteName : public GACodeTest {
 protected:
  // The delay of 0.5 s falls within the 0.6 s that the tests run.
  GACodeWithRemoteName()
      : GACodeTest(R"({"analytics": {"remote_config_seconds": 0.5, "remote_configs": {"config_name": "test_12"}}})") {}
};

TEST_F(GACodeWithRemoteName, ConfigNameIsTheRemoteValueOnceReady) {
  RunFor(0.6f);
  EXPECT_EQ(ga_.CheckIsRemoteConfigsReary(), "test_12");
}

TEST_F(GACodeWithRemoteName, ASenderDestroyedBeforeTheArrivalIsNotCalled) {
  world_.Destroy(ga_.object());
  engine::test::LogCapture log;
  RunFor(0.6f);
  // Without this check the missing log line could merely mean that the configuration had not
  // arrived.
  EXPECT_TRUE(services_.gameAnalytics().IsRemoteConfigsReady());
  EXPECT_FALSE(log.Contains("*** remote configs update event finish."));
}

TEST(GACodeWithoutServices, DropsItsEventsWithOneWarning) {
  engine::World world;
  // The capture starts before the sender is added, so a warning given on creation would count
  // towards the one line as well.
  engine::test::LogCapture log;
  GACode& ga = world.CreateObject("Sender").AddComponent<GACode>();
  ga.LevelStart(3);
  ga.GameStart(3);
  EXPECT_EQ(ga.CheckIsRemoteConfigsReary(), "");
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace washday
