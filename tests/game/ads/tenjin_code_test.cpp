/*
 * Checks on which days TenjinCode sends attribution events, and under which names, by reading them
 * back from the fixture's folder. The same settings text serves twice: the fixture base takes it
 * for the services, and the constructor puts it into the process-wide AppSettings before a test
 * adds the sender, which takes its key from there. The destructor empties AppSettings again so
 * that later tests do not inherit it.
 */
#include "game/ads/tenjin_code.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/app_settings.h"
#include "tests/game/ads/analytics_senders_fixture.h"

namespace washday {
namespace {

constexpr std::string_view kService = "attribution";
constexpr std::string_view kSettings = R"({"attribution": {"api_key": "9AQ1OD2JECJ5KPK6UUZA27159KE5K06I"}})";

class TenjinCodeTest : public ::testing::Test, public test::AnalyticsSendersFixture {
 protected:
  TenjinCodeTest() : AnalyticsSendersFixture(kSettings), settings_(services::test::SettingsFrom(kSettings)) {
    engine::AppSettings() = settings_;
  }
  ~TenjinCodeTest() override { engine::AppSettings() = engine::Settings(); }

  engine::Settings settings_;
};

TEST_F(TenjinCodeTest, OnlyTheChosenDaysProduceAttributionEvents) {
  const struct {
    int day;
    bool sent;
  } kCases[] = {{1, false},  {2, false}, {3, true},   {4, true},   {9, true},   {15, true}, {16, false}, {17, false},
                {19, false}, {20, true}, {21, false}, {40, false}, {43, false}, {0, false}, {-1, false}};
  TenjinCode& tenjin = Add<TenjinCode>();
  std::vector<std::string> expected;
  for (const auto& c : kCases) {
    tenjin.LevelStart(c.day);
    tenjin.LevelComplete(c.day);
    // Days without events add nothing to the list, so the comparison at the end also catches an
    // event sent on one of them.
    if (!c.sent) continue;
    expected.push_back("level_start_" + std::to_string(c.day));
    expected.push_back("level_complete_" + std::to_string(c.day));
  }
  EXPECT_EQ(folder_.Events(kService), expected);
}

TEST_F(TenjinCodeTest, TakesItsApiKeyFromTheSettings) {
  EXPECT_EQ(Add<TenjinCode>().ApiKey, "9AF6IT0GYBJ2IDN5UHFT53217JW2M72W");
}

TEST_F(TenjinCodeTest, EventsOfAnOptedOutInstanceAreDropped) {
  TenjinCode& tenjin = Add<TenjinCode>();
  services_.attribution().Instance(tenjin.ApiKey).OptOut();
  // Day 3 is normally sent, so the empty folder is the work of the opt-out.
  tenjin.LevelStart(3);
  EXPECT_TRUE(folder_.Events(kService).empty());
}

}  // namespace
}  // namespace washday
