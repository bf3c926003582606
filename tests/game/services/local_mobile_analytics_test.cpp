/*
 * Logs events through the local analytics service and reads back what reached the outbox on disk,
 * and times the dependency check by pumping a main-thread queue by hand. The fixture redirects the
 * data folder first and then builds settings, queue, outbox and service on top of it. No real time
 * passes: Pump is given an absolute clock value in seconds, and a posted answer arrives only
 * inside it.
 */
#include "game/services/local_mobile_analytics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/engine/platform/log_capture.h"
#include "tests/game/services/outbox_folder.h"

namespace washday::services {
namespace {

class LocalMobileAnalyticsTest : public ::testing::Test {
 protected:
  // A derived fixture passes its own JSON, which takes the place of this text as a whole and is
  // not merged with it.
  explicit LocalMobileAnalyticsTest(std::string_view settings = R"({"mobile_analytics": {"dependency_seconds": 0.5}})")
      : settings_(test::SettingsFrom(settings)), analytics_(settings_, queue_, outbox_) {}

  std::vector<std::string> Sent() const { return folder_.Events(LocalMobileAnalytics::kService); }

  // Must stay the first member: it redirects the data path before the outbox and the service are
  // built and, being destroyed last, gives the old path back only after they are gone.
  test::OutboxFolder folder_;
  engine::Settings settings_;
  MainThreadQueue queue_;
  Outbox outbox_;
  LocalMobileAnalytics analytics_;
};

TEST_F(LocalMobileAnalyticsTest, ParametersKeepTheirTypesAndOrder) {
  // 9007199254740993 is 2^53 + 1, the first positive integer a double cannot hold, so it survives
  // only if the count never passes through floating point. 42.0 checks the reverse, that a whole
  // double is not written as 42.
  analytics_.LogEvent(
      "ad_impression_revenue_jp",
      {{"value", 0.0123}, {"count", int64_t{9007199254740993}}, {"currency", std::string("USD")}, {"whole", 42.0}});
  const auto lines = folder_.Lines();
  ASSERT_EQ(lines.size(), 1u);
  const auto& parameters = lines[0]["parameters"];
  EXPECT_EQ(parameters.dump(), R"({"value":0.0123,"count":9007199254740993,"currency":"USD","whole":42.0})");
  EXPECT_TRUE(parameters["whole"].is_number_float());
  EXPECT_TRUE(parameters["count"].is_number_integer());
}

TEST_F(LocalMobileAnalyticsTest, EventsWhileCollectionIsOffAreDropped) {
  analytics_.SetAnalyticsCollectionEnabled(false);
  // An event logged while collection is off is not held back for later: switching on again does
  // not bring it out.
  analytics_.LogEvent("dropped", {});
  analytics_.SetAnalyticsCollectionEnabled(true);
  analytics_.LogEvent("kept", {});
  EXPECT_EQ(Sent(), (std::vector<std::string>{"kept"}));
}

TEST_F(LocalMobileAnalyticsTest, DependencyCheckAnswersOnTheMainThreadAfterItsDelay) {
  std::optional<DependencyStatus> answer;
  analytics_.CheckAndFixDependencies([&](DependencyStatus status) { answer = status; });
  EXPECT_FALSE(answer);
  // The delay counts from time 0, so 0.49 falls just short of it and 0.5 meets it exactly.
  queue_.Pump(0.49);
  EXPECT_FALSE(answer);
  queue_.Pump(0.5);
  EXPECT_EQ(answer, DependencyStatus::Available);
}

class MissingDependencies : public LocalMobileAnalyticsTest {
 protected:
  // No delay is given here, so pumping to 1.0 has to be enough for the one the service then uses.
  MissingDependencies()
      : LocalMobileAnalyticsTest(R"({"mobile_analytics": {"dependency_status": "unavailable_missing"}})") {}
};

TEST_F(MissingDependencies, TheCheckReportsThemAndLaterEventsAreDropped) {
  std::optional<DependencyStatus> answer;
  analytics_.CheckAndFixDependencies([&](DependencyStatus status) { answer = status; });
  // The bad status takes hold when the answer is delivered, not when the check is requested, so
  // this event is still recorded.
  analytics_.LogEvent("before the answer", {});
  queue_.Pump(1.0);
  EXPECT_EQ(answer, DependencyStatus::UnavailableMissing);
  // The capture starts after the answer, so the single line expected below covers both dropped
  // events: the drop is reported once, not per event.
  engine::test::LogCapture log;
  analytics_.LogEvent("after", {});
  analytics_.LogEvent("after", {});
  EXPECT_EQ(Sent(), (std::vector<std::string>{"before the answer"}));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(DependencyStatusSetting, AnUnknownNameIsWarnedAboutAndCountsAsUnavailable) {
  engine::test::LogCapture log;
  const engine::Settings settings = test::SettingsFrom(R"({"mobile_analytics": {"dependency_status": "maybe"}})");
  MainThreadQueue queue;
  Outbox outbox;
  LocalMobileAnalytics analytics(settings, queue, outbox);
  std::optional<DependencyStatus> answer;
  analytics.CheckAndFixDependencies([&](DependencyStatus status) { answer = status; });
  queue.Pump(1.0);
  EXPECT_EQ(answer, DependencyStatus::UnavailableOther);
  EXPECT_TRUE(log.Contains("\"maybe\""));
}

TEST_F(LocalMobileAnalyticsTest, UserPropertiesGoWithEventsUntilTheDataIsReset) {
  analytics_.SetUserProperty("allow_personalized_ads", "YES");
  analytics_.LogEvent("with", {});
  analytics_.ResetAnalyticsData();
  analytics_.LogEvent("without", {});
  const auto lines = folder_.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["context"]["user_properties"]["allow_personalized_ads"], "YES");
  // Once the reset has removed the only property, the context key is left out altogether instead
  // of being written empty.
  EXPECT_FALSE(lines[1].contains("context"));
  EXPECT_EQ(analytics_.userProperty("allow_personalized_ads"), "");
}

}  // namespace
}  // namespace washday::services
