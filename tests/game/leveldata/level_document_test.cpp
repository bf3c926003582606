/*
 * Turns level documents into DataCode's tables and settings, and pins down what is reported and
 * what is kept when a document is faulty. FillFromText checks the size and nesting of raw text,
 * removes backslashes and parses it; FillFromDocument starts from JSON that is already parsed. The
 * fill copies Days before the other tables, and the tables before the settings, and stops at the
 * first fault without undoing earlier copies. A failure comes back as a FillResult with a message
 * that is logged once as well. Number cells are stored as text, so a bad one shows up later in its
 * getter, whereas settings are parsed during the fill.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/leveldata/data_code.h"
#include "game/leveldata/level_data_error.h"
#include "game/leveldata/level_document.h"
#include "tests/game/leveldata/complete_document.h"
#include "tests/game/leveldata/log_watch.h"

namespace washday {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

// A day written by hand as the server sends it, slashes escaped; the document
// stops after it, so the fill fails at element1 with row 0 copied.
constexpr const char* kOneDayText = R"({
  "dataPac_Days": { "element0": {
    "Index": "0", "Day": "7", "UsePlayer0": "u0", "UsePlayer1": "u1", "UsePlayer2": "u2",
    "PutEnergyList": "0,1,0,1,1,1,1,1", "PutPartsList": "1,1,1,1,1,1,1,0",
    "DustboxProduction": "30\/12", "ClientType": "3,1,2",
    "MissionBushPercent": "80", "MissionBushPercentMoney": "500",
    "MissionEnergy0": "0", "MissionEnergy0Num": "2", "MissionEnergy0Money": "110",
    "MissionEnergy1": "-1", "MissionEnergy1Num": "0", "MissionEnergy1Money": "0",
    "MissionEnergy2": "0", "MissionEnergy2Num": "4", "MissionEnergy2Money": "120",
    "MissionParts": "-1", "MissionPartsNum": "0", "MissionPartsMoney": "0",
    "OptionBushPercent": "95", "OptionBushPercentMoney": "700",
    "DroneMoneyNum": "50\/10", "ClearMoney": "900", "Dummy": "dummy" } } })";

// The fill is meant to fail here: row 0 is complete and element1 is absent, so the checks after
// the error read a row that was copied before the stop.
TEST(FillFromText, CopiesEveryDayMemberIntoItsColumnAndStopsAtTheMissingElement) {
  DataCode data;
  LogWatch log;
  const FillResult result = data.FillFromText(kOneDayText);
  // A FillResult converts to false on failure, and error() then holds the message.
  ASSERT_FALSE(result);
  EXPECT_THAT(result.error(), HasSubstr("dataPac_Days.element1 is missing"));
  ASSERT_EQ(log.errors.size(), 1u);

  EXPECT_EQ(data.getDataDays_Index(0), 0);
  EXPECT_EQ(data.getDataDays_Day(0), 7);
  // Columns 2 to 4 hold words, not numbers, so they are compared as text.
  EXPECT_EQ(data.DATA_DAYS_TABLE.Text(0, 2), "u0");
  EXPECT_EQ(data.DATA_DAYS_TABLE.Text(0, 4), "u2");
  EXPECT_EQ(data.getDataDays_PutEnergyList(0, 2), 0);
  // Index 7 is the last of the eight list elements and the only 0 in this list.
  EXPECT_EQ(data.getDataDays_PutPartsList(0, 7), 0);
  // The escaped slash of the source is stored as a plain one, which the pair getter needs to split
  // 30 from 12.
  EXPECT_EQ(data.DATA_DAYS_TABLE.Text(0, 7), "30/12");
  EXPECT_EQ(data.getDataDays_DustboxProduction(0, 1), 12);
  EXPECT_EQ(data.getDataDays_ClientType(0), 3);
  EXPECT_EQ(data.getDataDays_MissionBushPercent(0), 80);
  EXPECT_EQ(data.getDataDays_MissionBushPercentMoney(0), 500);
  EXPECT_EQ(data.getDataDays_MissionEnergy0Num(0), 2);
  EXPECT_EQ(data.getDataDays_MissionEnergy0Money(0), 110);
  EXPECT_EQ(data.getDataDays_MissionEnergy1(0), -1);
  EXPECT_EQ(data.getDataDays_MissionEnergy2Num(0), 4);
  EXPECT_EQ(data.getDataDays_MissionEnergy2Money(0), 120);
  EXPECT_EQ(data.getDataDays_MissionParts(0), -1);
  EXPECT_EQ(data.getDataDays_OptionBushPercent(0), 95);
  EXPECT_EQ(data.getDataDays_OptionBushPercentMoney(0), 700);
  EXPECT_EQ(data.getDataDays_DroneMoneyNum(0, 0), 50);
  EXPECT_EQ(data.DATA_DAYS_TABLE.Text(0, 26), "900");
  // One Dummy member fills five columns, 27 to 31.
  for (int column = 27; column <= 31; ++column) EXPECT_EQ(data.DATA_DAYS_TABLE.Text(0, column), "dummy");
  // No member belongs to column 32, and row 1 was never reached, so both stay empty.
  EXPECT_EQ(data.DATA_DAYS_TABLE.Text(0, 32), "");
  EXPECT_EQ(data.DATA_DAYS_TABLE.Text(1, 1), "");
}

// A complete document whose first dirt kind and player level are written by hand.
Json DocumentWithHandWrittenFirstRows() {
  Json document = CompleteDocument();
  // The whole element is replaced, so every member has to be listed; one left out would make the
  // fill fail as missing.
  document["dataPac_Bushs"]["element0"] = Json::parse(
      R"({"Index": "0", "Name": "mud_S", "Player": "p", "PlayerPower": "20", "Weight": "250", "Dummy": "d"})");
  // The three limit days are 3, 4 and 5, so a mix-up between the Power, Range and Capacity columns
  // would show.
  document["dataPac_Player0"]["element0"] = Json::parse(R"({
    "Index": "0", "Level": "8", "Power": "30", "PowerUseEnergy": "2", "PowerStarPoint": "1",
    "PowerLimitDay": "3", "Range": "1500", "RangeMoney": "120", "RangeStarPoint": "0", "RangeLimitDay": "4",
    "Capacity": "40", "CapacityMoney": "90", "CapacityStarPoint": "1", "CapacityLimitDay": "5", "Dummy": "d"})");
  return document;
}

TEST(FillFromDocument, CopiesDirtKindAndPlayerLevelMembersIntoTheirColumns) {
  DataCode data;
  ASSERT_TRUE(data.FillFromDocument(DocumentWithHandWrittenFirstRows()));
  EXPECT_EQ(data.DATA_BUSHS_TABLE.Text(0, 1), "mud_S");
  EXPECT_EQ(data.DATA_BUSHS_TABLE.Text(0, 2), "p");
  EXPECT_EQ(data.getDataBushs_PlayerPower(0), 20);
  EXPECT_FLOAT_EQ(data.getDataBushs_Weight(0), 0.25f);
  // In this table the single Dummy member fills columns 5 to 7.
  for (int column = 5; column <= 7; ++column) EXPECT_EQ(data.DATA_BUSHS_TABLE.Text(0, column), "d");

  EXPECT_EQ(data.getDataPlayer0_Level(0), 8);
  EXPECT_EQ(data.getDataPlayer0_Power(0), 30);
  EXPECT_EQ(data.getDataPlayer0_PowerUseEnergy(0), 2);
  EXPECT_EQ(data.getDataPlayer0_PowerStarPoint(0), 1);
  EXPECT_EQ(data.getDataPlayer0_PowerLimitDay(0), 3);
  EXPECT_FLOAT_EQ(data.getDataPlayer0_Range(0), 1.5f);
  EXPECT_EQ(data.getDataPlayer0_RangeMoney(0), 120);
  EXPECT_EQ(data.getDataPlayer0_RangeStarPoint(0), 0);
  EXPECT_EQ(data.getDataPlayer0_RangeLimitDay(0), 4);
  // Capacity is taken as written, unlike Range, where 1500 became 1.5.
  EXPECT_FLOAT_EQ(data.getDataPlayer0_Capacity(0), 40.0f);
  EXPECT_EQ(data.getDataPlayer0_CapacityMoney(0), 90);
  EXPECT_EQ(data.getDataPlayer0_CapacityStarPoint(0), 1);
  EXPECT_EQ(data.getDataPlayer0_CapacityLimitDay(0), 5);
  // Dummy fills the last two columns checked here, 14 and 15.
  EXPECT_EQ(data.DATA_PLAYER0_TABLE.Text(0, 14), "d");
  EXPECT_EQ(data.DATA_PLAYER0_TABLE.Text(0, 15), "d");
  // Row 119 is the last one, so the copy went on to the end after the hand-written first row.
  EXPECT_EQ(data.getDataPlayer0_Index(119), 119);
}

// One setting's text and the value its field must hold afterwards.
struct SettingCase {
  const char* key;
  const char* text;
  // Reads the field directly, as settings have no getter with a row; int and float fields both
  // widen to double.
  std::function<double(const DataCode&)> field;
  // The fractions used, such as 3.5, 1.25 and 0.25, are exact in binary, so a float field compares
  // equal after widening.
  double expected;
};

class Setting : public ::testing::TestWithParam<SettingCase> {};

TEST_P(Setting, IsParsedByItsKind) {
  const SettingCase& c = GetParam();
  Json document = CompleteDocument();
  // Overwrites one key of a complete document, because a document holding just this key would fail
  // on everything else that is missing.
  document[c.key] = c.text;
  DataCode data;
  ASSERT_TRUE(data.FillFromDocument(document));
  EXPECT_DOUBLE_EQ(c.field(data), c.expected);
}

// There are three kinds of setting. Integers such as first_money are taken whole, the two drone
// times are plain decimals, so "7.5" stays 7.5, and the speed, boost and production values are
// thousandths, so "1250" becomes 1.25. Key and field names do not always match: production_time
// fills PRODUCTION_SPEED.
INSTANTIATE_TEST_SUITE_P(
    Keys, Setting,
    ::testing::Values(
        SettingCase{"android_show_ad", "1", [](const DataCode& d) { return d.SHOW_AD; }, 1},
        SettingCase{"android_use_debug", "1", [](const DataCode& d) { return d.USE_DEBUG; }, 1},
        SettingCase{"android_break_time", "60", [](const DataCode& d) { return d.BREAK_TIME; }, 60},
        SettingCase{"android_reset_break_time", "30", [](const DataCode& d) { return d.RESET_BREAK_TIME; }, 30},
        SettingCase{"android_first_break_time", "120", [](const DataCode& d) { return d.FIRST_BREAK_TIME; }, 120},
        SettingCase{"android_drone_time", "30", [](const DataCode& d) { return d.DRONE_TIME; }, 30.0},
        SettingCase{"android_drone_stay_time", "7.5", [](const DataCode& d) { return d.DRONE_STAY_TIME; }, 7.5},
        SettingCase{"android_ignore_drone_time_day", "3", [](const DataCode& d) { return d.IGNORE_DRONE_DAY; }, 3},
        SettingCase{"first_money", "999999", [](const DataCode& d) { return d.FIRST_MONEY; }, 999999},
        SettingCase{"speed", "3500", [](const DataCode& d) { return d.SPEED; }, 3.5},
        SettingCase{"boost_range_multi", "1500", [](const DataCode& d) { return d.BOOST_RANGE_MULTI; }, 1.5},
        SettingCase{"boost_speed_multi", "1250", [](const DataCode& d) { return d.BOOST_SPEED_MULTI; }, 1.25},
        SettingCase{"boost_capacity_multi", "2000", [](const DataCode& d) { return d.BOOST_CAPACITY_MULTI; }, 2.0},
        SettingCase{"production_time", "250", [](const DataCode& d) { return d.PRODUCTION_SPEED; }, 0.25}),
    [](const auto& testCase) { return std::string(testCase.param.key); });

// A document broken in one place, and what the fill must report.
struct BrokenDocument {
  const char* name;
  // Works on the document by reference, so it can replace the whole value, as NotAnObject does,
  // and not just a member.
  std::function<void(Json&)> breakIt;
  // The dotted path to the fault followed by its kind, looked for as part of the message.
  const char* error;
};

class Broken : public ::testing::TestWithParam<BrokenDocument> {};

TEST_P(Broken, FailsNamingThePlace) {
  Json document = CompleteDocument();
  GetParam().breakIt(document);
  DataCode data;
  LogWatch log;
  const FillResult result = data.FillFromDocument(document);
  ASSERT_FALSE(result);
  EXPECT_THAT(result.error(), HasSubstr(GetParam().error));
  // One fault gives one log entry, and the next check reads that entry, so a wrong count has to
  // end the test.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], result.error());
}

// The JSON type counts even when the value would fit: element5 with Day as the number 6 is refused
// because it is not text. Settings go through a second check, so "100.5" passes as text and then
// fails as an integer. Removing element39 and element119 shows that the last row of a table is
// required too.
INSTANTIATE_TEST_SUITE_P(
    Places, Broken,
    ::testing::Values(
        BrokenDocument{"NotAnObject", [](Json& d) { d = Json::array(); }, "the document is array, not an object"},
        BrokenDocument{"NoDays", [](Json& d) { d.erase("dataPac_Days"); }, "dataPac_Days is missing"},
        BrokenDocument{"DaysNotObject", [](Json& d) { d["dataPac_Days"] = "x"; },
                       "dataPac_Days is string, not an object"},
        BrokenDocument{"LastDayMissing", [](Json& d) { d["dataPac_Days"].erase("element39"); },
                       "dataPac_Days.element39 is missing"},
        BrokenDocument{"DayAsNumber", [](Json& d) { d["dataPac_Days"]["element5"]["Day"] = 6; },
                       "dataPac_Days.element5.Day is number, not text"},
        BrokenDocument{"ListAsArray", [](Json& d) { d["dataPac_Days"]["element0"]["PutEnergyList"] = Json::array(); },
                       "dataPac_Days.element0.PutEnergyList is array, not text"},
        BrokenDocument{"DummyMissing", [](Json& d) { d["dataPac_Bushs"]["element7"].erase("Dummy"); },
                       "dataPac_Bushs.element7.Dummy is missing"},
        BrokenDocument{"LastLevelMissing", [](Json& d) { d["dataPac_Player0"].erase("element119"); },
                       "dataPac_Player0.element119 is missing"},
        BrokenDocument{"WeightAsBoolean", [](Json& d) { d["dataPac_Bushs"]["element2"]["Weight"] = true; },
                       "dataPac_Bushs.element2.Weight is boolean, not text"},
        BrokenDocument{"SettingMissing", [](Json& d) { d.erase("first_money"); }, "first_money is missing"},
        BrokenDocument{"SettingNull", [](Json& d) { d["speed"] = nullptr; }, "speed is null, not text"},
        BrokenDocument{"SettingAsNumber", [](Json& d) { d["android_show_ad"] = 1; },
                       "android_show_ad is number, not text"},
        BrokenDocument{"SettingNotInteger", [](Json& d) { d["first_money"] = "100.5"; },
                       "first_money \"100.5\" is not an integer"},
        BrokenDocument{"SettingNotDecimal", [](Json& d) { d["speed"] = "fast"; },
                       "speed \"fast\" is not a decimal number"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Deep nesting would cost the parser seconds and gigabytes; it is refused before parsing.
TEST(FillFromText, RefusesDeepNestingAndHugeTextBeforeParsing) {
  // The brackets balance, so this is valid JSON and the refusal can come only from its depth of
  // 100000.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Flat and valid JSON, but the key, quotes and braces put it 8 bytes over MAX_BYTES.
  const std::string huge = "{\"x\":\"" + std::string(LevelDocument::MAX_BYTES, 'a') + "\"}";
  for (const std::string* text : {&deep, &huge}) {
    DataCode data;
    LogWatch log;
    const FillResult result = data.FillFromText(*text);
    ASSERT_FALSE(result);
    EXPECT_THAT(result.error(), HasSubstr("level document refused"));
    EXPECT_EQ(log.errors.size(), 1u);
  }
  DataCode data;
  // The limits must still let a complete document of normal size through.
  EXPECT_TRUE(data.FillFromText(CompleteDocument().dump())) << "the shipped shape keeps within the limits";
  LogWatch log;
  // 1e999 is beyond the range of a double, so the parser reports an error, which must come back as
  // a failed result.
  EXPECT_FALSE(data.FillFromText(R"({"speed": 1e999})")) << "a number out of range fails, never throws";
}

TEST(FillFromDocument, CopiesDaysBeforeTheMissingOneAndLeavesLaterTablesAlone) {
  Json document = CompleteDocument();
  document["dataPac_Days"].erase("element39");
  DataCode data;
  // Marks a Bushs cell; had the fill gone on past Days, the document's own text would have
  // replaced it.
  data.DATA_BUSHS_TABLE.Set(0, 3, "old");
  ASSERT_FALSE(data.FillFromDocument(document));
  EXPECT_EQ(data.getDataDays_Day(38), 39);
  // Row 39 belongs to the removed element and was never filled, while row 38 just before it was.
  EXPECT_EQ(data.DATA_DAYS_TABLE.Text(39, 1), "");
  EXPECT_EQ(data.DATA_BUSHS_TABLE.Text(0, 3), "old");
}

TEST(FillFromDocument, KeepsSettingsBeforeABadOneAndLeavesLaterOnes) {
  Json document = CompleteDocument();
  document["android_show_ad"] = "1";
  document["speed"] = "fast";
  DataCode data;
  // Stands for a value from before the fill. production_time is handled after speed, so the bad
  // speed must keep it from being overwritten.
  data.PRODUCTION_SPEED = 9.0f;
  ASSERT_FALSE(data.FillFromDocument(document));
  EXPECT_EQ(data.SHOW_AD, 1);
  // The last Player0 row is filled although the fill failed, because the tables are finished
  // before any setting is read.
  EXPECT_EQ(data.getDataPlayer0_Index(119), 119);
  EXPECT_FLOAT_EQ(data.PRODUCTION_SPEED, 9.0f);
}

TEST(FillFromDocument, StoresNullAsAnEmptyCellThatFailsWhenRead) {
  Json document = CompleteDocument();
  // Null is accepted in a table cell but not in a setting. The fill succeeds, and the fault
  // appears when the getter meets the empty text.
  document["dataPac_Days"]["element3"]["MissionBushPercent"] = nullptr;
  DataCode data;
  ASSERT_TRUE(data.FillFromDocument(document));
  EXPECT_EQ(data.DATA_DAYS_TABLE.Text(3, 9), "");
  EXPECT_THROW(data.getDataDays_MissionBushPercent(3), LevelDataError);
}

TEST(FillFromDocument, IgnoresElementsPastTheTableAndUnknownMembers) {
  Json document = CompleteDocument();
  // The Day here is a number, which would fail if it were read, so a success shows that the fill
  // stops at element39. The number in Extra serves the same purpose for unknown members.
  document["dataPac_Days"]["element40"] = Json::object({{"Day", 99}});
  document["dataPac_Days"]["element0"]["Extra"] = 5;
  document["something_else"] = Json::array();
  DataCode data;
  EXPECT_TRUE(data.FillFromDocument(document));
}

TEST(FillFromDocument, ARepeatedFillOverwritesTheCells) {
  Json document = CompleteDocument();
  DataCode data;
  ASSERT_TRUE(data.FillFromDocument(document));
  // The second fill goes into the same DataCode, so the cell must take the new text over the one
  // already there.
  document["dataPac_Days"]["element0"]["Day"] = "12";
  ASSERT_TRUE(data.FillFromDocument(document));
  EXPECT_EQ(data.getDataDays_Day(0), 12);
}

TEST(FillFromText, RejectsTextThatIsNotJson) {
  DataCode data;
  LogWatch log;
  // An HTML error page can arrive in place of the document; it has to end as a failed result with
  // one log entry.
  const FillResult result = data.FillFromText("<html>502 Bad Gateway</html>");
  ASSERT_FALSE(result);
  EXPECT_THAT(result.error(), HasSubstr("not valid JSON"));
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(FillFromText, AnEscapedQuoteBreaksTheDocumentBecauseBackslashesGo) {
  Json document = CompleteDocument();
  // dump writes the inner quotes as \" and FillFromText removes the backslashes before it parses.
  // The string then ends right after "big " and the rest is no longer JSON. FillFromDocument has
  // no such step and accepts the same name.
  document["dataPac_Bushs"]["element0"]["Name"] = "big \"mud\"";
  DataCode data;
  EXPECT_TRUE(data.FillFromDocument(document));
  EXPECT_FALSE(data.FillFromText(document.dump()));
}

}  // namespace
}  // namespace washday
