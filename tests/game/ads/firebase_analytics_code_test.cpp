/*
 * Checks how analytics events get their typed parameters and when the default app is created.
 * Events go through local services into an outbox folder, whose lines the tests read back as JSON.
 * The app depends on a simulated dependency check, so those tests run frames and then look at the
 * service's state or the captured log.
 */
#include "game/ads/firebase_analytics_code.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/platform/log_capture.h"
#include "tests/game/ads/analytics_senders_fixture.h"

namespace washday {
namespace {

using services::AnalyticsParameter;
using services::AnalyticsValue;

// A value becomes a number when its whole text reads as a finite one: "-7.5e2" gives -750.0.
// Trailing letters, a leading space, an empty text, "nan" and the overflowing "1e999" leave it a
// string.
TEST(FirebaseAnalyticsCodeParameters, TheValuesTextFormDecidesTheParametersType) {
  const struct {
    AnalyticsValue value;
    AnalyticsValue expected;
  } kCases[] = {
      {std::string("42"), 42.0},
      {std::string("USD"), std::string("USD")},
      {std::string("0.0123"), 0.0123},
      {std::string("-7.5e2"), -750.0},
      {int64_t{7}, 7.0},  // an integer's text reads as a floating-point number first
      {0.001234567890123, 0.001234567890123},
      {std::string("9223372036854775807"), 9223372036854775807.0},
      {std::string(""), std::string("")},
      {std::string("12abc"), std::string("12abc")},
      {std::string(" 42"), std::string(" 42")},
      {std::string("nan"), std::string("nan")},
      {std::string("1e999"), std::string("1e999")},
  };
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const AnalyticsParameter parameter = FirebaseAnalyticsCode::CreateParameter("key", kCases[i].value);
    EXPECT_EQ(parameter, (AnalyticsParameter{"key", kCases[i].expected})) << "case " << i;
  }
}

class FirebaseAnalyticsCodeTest : public ::testing::Test, public test::AnalyticsSendersFixture {
 protected:
  // The base classes are built before the member, so the world exists when Add creates the
  // component in it. Derived fixtures pass other settings here.
  explicit FirebaseAnalyticsCodeTest(std::string_view settings = R"({"mobile_analytics": {"dependency_seconds": 0.2}})")
      : AnalyticsSendersFixture(settings), firebase_(Add<FirebaseAnalyticsCode>()) {}
  FirebaseAnalyticsCode& firebase_;
};

TEST_F(FirebaseAnalyticsCodeTest, SendsOneParameterPerKeyInOrder) {
  firebase_.SendEvent("ad_impression_revenue_jp", {"value", "currency", "countory_code"},
                      {0.0125, std::string("USD"), std::string("JP")});
  const auto lines = folder_.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["service"], "mobile_analytics");
  EXPECT_EQ(lines[0]["event"], "ad_impression_revenue_jp");
  // Comparing the dumped text checks the order of the parameters as well as their values.
  EXPECT_EQ(lines[0]["parameters"].dump(), R"({"value":0.0125,"currency":"USD","countory_code":"JP"})");
}

TEST_F(FirebaseAnalyticsCodeTest, UnpairedKeysOrValuesAreLeftOutWithAWarning) {
  // The capture has to exist before the call whose warning it looks for.
  engine::test::LogCapture log;
  firebase_.SendEvent("uneven", {"a", "b"}, {1.0});
  const auto lines = folder_.Lines();
  ASSERT_EQ(lines.size(), 1u);
  // Pairing stops at the shorter list: "a" takes 1.0, and "b" has no value and is dropped.
  EXPECT_EQ(lines[0]["parameters"].dump(), R"({"a":1.0})");
  EXPECT_TRUE(log.Contains("uneven"));
}

TEST_F(FirebaseAnalyticsCodeTest, FirstFrameCreatesTheDefaultAppOnceTheDependenciesAreThere) {
  // The check takes 0.2 seconds in these settings: about 0.1 is too early, and 0.2 more brings the
  // total to about 0.3, past the end.
  RunFor(0.1f);
  EXPECT_FALSE(services_.mobileAnalytics().defaultAppCreated());
  RunFor(0.2f);
  EXPECT_TRUE(services_.mobileAnalytics().defaultAppCreated());
}

class FirebaseWithMissingDependencies : public FirebaseAnalyticsCodeTest {
 protected:
  // These settings replace the default ones, so the 0.2 second delay is not set here.
  FirebaseWithMissingDependencies()
      : FirebaseAnalyticsCodeTest(R"({"mobile_analytics": {"dependency_status": "unavailable_update_required"}})") {}
};

TEST_F(FirebaseWithMissingDependencies, LogsAnErrorNamingTheStatusAndCreatesNoApp) {
  engine::test::LogCapture log;
  // Runs about thirty frames, so the missing app is a result of the failed status and not of
  // looking too soon.
  RunFor(1.0f);
  EXPECT_FALSE(services_.mobileAnalytics().defaultAppCreated());
  EXPECT_TRUE(log.Contains("error: mobile analytics: could not resolve all dependencies: unavailable_update_required"));
}

}  // namespace
}  // namespace washday
