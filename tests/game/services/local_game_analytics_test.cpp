/*
 * Sends design events through the local analytics service and reads back what reached the outbox
 * folder. Time is under the tests' control: delayed work runs when the queue is pumped, and Pump
 * takes a point in time, not a step. Events are written during the call, while initialisation and
 * the remote configuration complete in a later pump.
 */
#include "game/services/local_game_analytics.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/platform/log_capture.h"
#include "tests/game/services/outbox_folder.h"

namespace washday::services {
namespace {

// The members are built in order of declaration, so settings, queue and outbox exist before the
// service that is given them, and they outlive it.
class LocalGameAnalyticsTest : public ::testing::Test {
 protected:
  // The default settings deliver one configuration value 1.5 s after Initialize; a derived fixture
  // passes other settings.
  explicit LocalGameAnalyticsTest(std::string_view settings = R"({"analytics": {"remote_config_seconds": 1.5,
      "remote_configs": {"config_name": "test_7"}}})")
      : settings_(test::SettingsFrom(settings)), analytics_(settings_, queue_, outbox_) {}

  std::vector<std::string> Sent() const { return folder_.Events(LocalGameAnalytics::kService); }

  test::OutboxFolder folder_;
  engine::Settings settings_;
  MainThreadQueue queue_;
  Outbox outbox_;
  LocalGameAnalytics analytics_;
};

TEST_F(LocalGameAnalyticsTest, EventsBeforeInitialisationAreDroppedWithOneWarning) {
  engine::test::LogCapture log;
  analytics_.NewDesignEvent("game_start:stage_no_1");
  analytics_.NewDesignEvent("game_start:stage_no_2");
  analytics_.Initialize();
  // Accepted although no pump has run since Initialize: the call alone opens the way for events,
  // and IsInitialized turns true later.
  analytics_.NewDesignEvent("game_start:stage_no_3");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"game_start:stage_no_3"}));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(LocalGameAnalyticsTest, EventsWhileSubmissionIsOffAreDropped) {
  analytics_.Initialize();
  analytics_.SetEnabledEventSubmission(false);
  analytics_.NewDesignEvent("level_start:stage_no_3");
  // The overload with a value obeys the switch too.
  analytics_.NewDesignEvent("level_start:stage_no_3", 1.0f);
  analytics_.SetEnabledEventSubmission(true);
  // Only this event is sent, so those dropped while the switch was off are not held back and sent
  // later.
  analytics_.NewDesignEvent("level_complete:stage_no_3");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"level_complete:stage_no_3"}));
}

TEST_F(LocalGameAnalyticsTest, InitialisationCompletesOnALaterPump) {
  analytics_.Initialize();
  EXPECT_FALSE(analytics_.IsInitialized());
  queue_.Pump(0.01);
  EXPECT_TRUE(analytics_.IsInitialized());
}

TEST_F(LocalGameAnalyticsTest, RemoteConfigurationArrivesAfterItsDelayAndNotBefore) {
  int updates = 0;
  analytics_.AddRemoteConfigsListener([&] { ++updates; });
  queue_.Pump(10.0);  // the delay counts from Initialize, not from construction
  analytics_.Initialize();
  // Initialize was called at 10.0 and the delay is 1.5 s, so the configuration is due at 11.5 and
  // 11.49 is just too early.
  queue_.Pump(11.49);
  EXPECT_FALSE(analytics_.IsRemoteConfigsReady());
  // Until the configuration arrives a lookup gives the caller's default, even for a key the
  // settings define.
  EXPECT_EQ(analytics_.GetRemoteConfigsValueAsString("config_name", "def"), "def");
  EXPECT_EQ(updates, 0);

  queue_.Pump(11.5);
  EXPECT_TRUE(analytics_.IsRemoteConfigsReady());
  EXPECT_EQ(analytics_.GetRemoteConfigsValueAsString("config_name", "def"), "test_7");
  EXPECT_EQ(analytics_.GetRemoteConfigsValueAsString("absent_key", "fallback"), "fallback");
  // A much later pump brings no second notification.
  queue_.Pump(20.0);
  EXPECT_EQ(updates, 1);
}

// The settings hold a value but declare it unavailable, so a default returned here comes from the
// switch and not from a missing key.
class UnavailableRemoteConfig : public LocalGameAnalyticsTest {
 protected:
  UnavailableRemoteConfig()
      : LocalGameAnalyticsTest(R"({"analytics": {"remote_config_seconds": 0.1, "remote_config_available": false,
          "remote_configs": {"config_name": "test_7"}}})") {}
};

TEST_F(UnavailableRemoteConfig, NeverArrivesWhenSwitchedOffInTheSettings) {
  analytics_.Initialize();
  // Far beyond the 0.1 s delay. Initialisation still completes, so only the configuration is held
  // back.
  queue_.Pump(1000.0);
  EXPECT_TRUE(analytics_.IsInitialized());
  EXPECT_FALSE(analytics_.IsRemoteConfigsReady());
  EXPECT_EQ(analytics_.GetRemoteConfigsValueAsString("config_name", "def"), "def");
}

// An id has one to five parts joined by colons, none of them empty. The cases sit on the limits:
// five parts pass and six fail, 64 characters pass and 65 fail. A slash and bytes outside ASCII
// are refused.
TEST_F(LocalGameAnalyticsTest, OnlyWellFormedDesignEventIdsAreSent) {
  const std::string longest(64, 'a');
  const struct {
    std::string id;
    bool sent;
  } kCases[] = {
      {"level_start:stage_no_3", true},
      {"dl_version:0.1.0", true},
      {"a:b:c:d:e", true},
      {"watch (x)!? -_.", true},
      {longest, true},
      {"", false},
      {"watch_reward:", false},
      {":boost", false},
      {"a::b", false},
      {"a:b:c:d:e:f", false},
      {longest + "a", false},
      {"a/b", false},
      {"caf\xc3\xa9", false},
  };
  analytics_.Initialize();
  std::vector<std::string> expected;
  // All ids go through one service, so the comparison also shows that a refused id does not stop
  // the ones after it.
  for (const auto& c : kCases) {
    analytics_.NewDesignEvent(c.id);
    if (c.sent) expected.push_back(c.id);
  }
  EXPECT_EQ(Sent(), expected);
}

TEST_F(LocalGameAnalyticsTest, CustomDimensionAndValueGoWithTheEvents) {
  analytics_.Initialize();
  analytics_.NewDesignEvent("game_start:stage_no_1");
  // The dimension goes with events sent from here on; the first event is already written and has
  // no context.
  analytics_.SetCustomDimension01("test_7");
  analytics_.NewDesignEvent("game_start:stage_no_2", 2.5f);
  const auto lines = folder_.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FALSE(lines[0].contains("context"));
  EXPECT_TRUE(lines[0]["parameters"].empty());
  EXPECT_EQ(lines[1]["context"]["custom_01"], "test_7");
  // 2.5 is exact in a float, so it compares equal after being stored as a number in the line.
  EXPECT_EQ(lines[1]["parameters"]["value"], 2.5);
}

}  // namespace
}  // namespace washday::services
