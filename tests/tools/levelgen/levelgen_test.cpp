// The level generator's own rules: curves, and the refusal to write a balance
// whose days a steady player could not win.
#include "tools/levelgen/levelgen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/levelgen/balance.h"
#include "tools/levelgen/balance_error.h"
#include "tools/levelgen/curve.h"

namespace levelgen {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

struct RoundCase {
  double value;
  int digits;
  long long expected;
};

class Significant : public ::testing::TestWithParam<RoundCase> {};

// The digits are counted from the front of the number, so 1234 kept to three digits becomes 1230
// and the size of the value is preserved.
TEST_P(Significant, KeepsTheLeadingDigits) {
  EXPECT_EQ(RoundSignificant(GetParam().value, GetParam().digits), GetParam().expected);
}

// The cases cover the edges of the rule: 1235 is a tie and goes up to 1240, 99960 carries into a
// longer number, 100000, and 0 has no leading digit yet must stay 0.
INSTANTIATE_TEST_SUITE_P(Cases, Significant,
                         ::testing::Values(RoundCase{1234, 3, 1230}, RoundCase{1235, 3, 1240}, RoundCase{87.4, 3, 87},
                                           RoundCase{99960, 3, 100000}, RoundCase{0, 2, 0}, RoundCase{45, 1, 50}));

// Three kinds of curve are checked by hand-worked values, then two descriptions that must be
// refused.
TEST(Curve, GrowsAndRoundsByItsRule) {
  const Curve price = Curve::FromJson(Json::parse(R"({"start": 100, "growth": 1.1, "significant": 2})"), "price");
  // Step 0 is the start value itself, since 1.1 to the power 0 is 1.
  EXPECT_EQ(price.Whole(0), 100);
  EXPECT_EQ(price.Whole(3), 130);  // 133.1
  // The second argument scales the value: 133.1 × 0.25 = 33.275, which is 33 to two digits.
  EXPECT_EQ(price.Whole(3, 0.25), 33);
  // A step adds instead of multiplying. With "down", 1 + 3 × 0.28 = 1.84 gives 1 and 1 + 4 × 0.28
  // = 2.12 gives 2.
  const Curve energy = Curve::FromJson(Json::parse(R"({"start": 1, "step": 0.28, "round": "down"})"), "energy");
  EXPECT_EQ(energy.Whole(3), 1);
  EXPECT_EQ(energy.Whole(4), 2);
  // The square term grows with the index squared: 10 + 40 × 1 + 0.025 × 1600 = 90.
  const Curve tank = Curve::FromJson(Json::parse(R"({"start": 10, "step": 1, "square": 0.025})"), "tank");
  EXPECT_EQ(tank.Whole(40), 90);
  // The start has no default, and a rounding word the curve does not know is refused instead of
  // ignored.
  EXPECT_THROW(Curve::FromJson(Json::parse(R"({"step": 1})"), "tank"), BalanceError);
  EXPECT_THROW(Curve::FromJson(Json::parse(R"({"start": 1, "round": "up"})"), "tank"), BalanceError);
}

// Reads the file again on each call, so a case that spoils its balance leaves the next one a whole
// copy.
Json ShippedBalance() {
  std::ifstream file(std::string(WASHDAY_SOURCE_DIR) + "/tools/levelgen/balance.json");
  return Json::parse(file);
}

// Sets one column of one day row of the balance's day table.
void SetDay(Json& balance, int row, const std::string& column, const Json& value) {
  // The column is looked up by name, so cases keep working when the table's columns are reordered.
  // The name must be one of those listed, because its position is used as the index into the row.
  const Json& columns = balance["days"]["columns"];
  const auto at = std::find(columns.begin(), columns.end(), column) - columns.begin();
  balance["days"]["rows"][row][at] = value;
}

// A balance spoilt in one place, and the reason levelgen must give for refusing it.
struct Refused {
  const char* name;
  std::function<void(Json&)> spoil;
  const char* reason;
};

// Carries one Refused per case; the test body below is shared by them all.
class RefusedBalance : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedBalance, GivesTheReason) {
  Json balance = ShippedBalance();
  GetParam().spoil(balance);
  try {
    // Both calls belong inside the try, since a spoilt balance may be refused while it is read or
    // only when the days are worked out.
    Levelgen::Generate(Balance::FromJson(balance));
    FAIL() << "the balance was accepted";
  } catch (const BalanceError& error) {
    // Only a part of the message is compared, so the wording around the reason can change freely.
    EXPECT_THAT(error.what(), HasSubstr(GetParam().reason));
  }
}

// Rows count from 0 and days from 1, so a change to row 2 is reported as day 3. Each entry changes
// the shipped balance just enough to trip one rule, and the reason text shows that this rule, and
// not another, refused it.
INSTANTIATE_TEST_SUITE_P(
    Balances, RefusedBalance,
    ::testing::Values(
        Refused{"TooFewWrenches",
                [](Json& b) {
                  // The whole table is changed, because energy left on other days could still pay
                  // for power levels.
                  for (int row = 0; row < 40; ++row) {
                    SetDay(b, row, "energy", 1);
                    SetDay(b, row, "energy_missions", Json::array());
                  }
                },
                "cannot be won: its dirt needs power level"},
        Refused{"MoreItemsAskedThanPlaced", [](Json& b) { SetDay(b, 0, "energy_missions", {3}); },
                "day 1 (row 0): an energy mission needs"},
        Refused{"TooMuchDirtForTheTank", [](Json& b) { SetDay(b, 2, "bushes", 4000); },
                "day 3 cannot be won: its dirt fills the tank"},
        Refused{"TierWithoutName", [](Json& b) { SetDay(b, 39, "tier", 16); },
                "day 40 (row 39): tier names no dirt tier"},
        Refused{"PowerCapFalls", [](Json& b) { SetDay(b, 10, "power", 3); },
                "day 11: the power level cap must not fall"},
        Refused{"OptionBelowMission", [](Json& b) { SetDay(b, 4, "option", 60); }, "day 5 (row 4): option must be 0"},
        Refused{"DaysOutOfOrder", [](Json& b) { SetDay(b, 5, "day", 7); }, "days are numbered 1 to 40 in order"},
        Refused{"ThirtyNineDays", [](Json& b) { b["days"]["rows"].erase(39); }, "exactly 40 days"},
        Refused{"MisspeltSetting", [](Json& b) { b["settings"]["sped"] = 5; }, "settings.sped is not a setting"},
        Refused{"MissingSetting", [](Json& b) { b["settings"].erase("production_time"); },
                "settings.production_time is missing"},
        Refused{"VariantSettingUnknown", [](Json& b) { b["variants"]["test_1"]["settings"]["sped"] = 1; },
                "variants.test_1.settings.sped is not a setting"},
        Refused{"StandingStill", [](Json& b) { b["settings"]["speed"] = 0; }, "setting speed"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Checks the simulated player's levels in each variant, from above by the day's limits and from
// below by the power the day's dirt needs.
TEST(Pace, NeverBuysALevelBeforeItsLimitDay) {
  const Balance balance = Balance::FromJson(ShippedBalance());
  for (const std::string& variant : balance.VariantNames()) {
    const GeneratedDocument document = Levelgen::GenerateVariant(balance, variant);
    for (const DayPace& day : document.pace) {
      // Days are numbered from 1 while the table is indexed from 0, hence the minus one.
      EXPECT_LE(day.powerLevel, balance.days[day.day - 1].power) << variant << " day " << day.day;
      // The cast drops the fraction: at half a level per day, day 3 allows 1 level and day 4
      // allows 2.
      EXPECT_LE(day.rangeLevel, static_cast<int>(balance.range.levelsPerDay * day.day))
          << variant << " day " << day.day;
      EXPECT_LE(day.capacityLevel, static_cast<int>(balance.capacity.levelsPerDay * day.day)) << variant;
      EXPECT_GE(day.powerLevel, day.neededPowerLevel) << variant << " day " << day.day;
    }
  }
}

// A variant is laid over the base balance: what it names changes, and the rest, such as speed,
// stays equal to the base.
TEST(Variant, OverridesOnlyWhatItNames) {
  const Balance balance = Balance::FromJson(ShippedBalance());
  const Balance quick = balance.ForVariant("test_1");
  EXPECT_EQ(quick.settings["android_use_debug"], 1);
  EXPECT_EQ(quick.settings["speed"], balance.settings["speed"]);
  EXPECT_DOUBLE_EQ(quick.priceScale, 0.25);
  EXPECT_DOUBLE_EQ(balance.ForVariant("def").priceScale, 1.0);
  // A name with no variant is an error and does not fall back to the base balance.
  EXPECT_THROW(balance.ForVariant("test_2"), BalanceError);
}

}  // namespace
}  // namespace levelgen
