/*
 * Fills a DataCode from a complete document, spoils one place in it at a time, and checks that
 * LevelValidator reports exactly that place. The spoilt values are ones the fill accepts, since it
 * stores cells as text without parsing them; the validator is what reads them as numbers and
 * checks their ranges. Check returns a list of messages, which is empty for a complete document.
 */
#include "game/leveldata/level_validator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/leveldata/data_code.h"
#include "tests/game/leveldata/complete_document.h"

namespace washday {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::json;

std::vector<std::string> ProblemsOf(const Json& document) {
  DataCode data;
  // A fill that failed would leave rows empty and bury the wanted problem among others, so it has
  // to succeed first.
  EXPECT_TRUE(data.FillFromDocument(document));
  return LevelValidator(data).Check();
}

TEST(LevelValidator, PassesACompleteDocument) { EXPECT_THAT(ProblemsOf(CompleteDocument()), ::testing::IsEmpty()); }

// One cell spoilt, and the one problem the validator must name.
struct Spoilt {
  const char* name;
  // Has to leave text or null in a table cell, as any other type would already stop the fill.
  std::function<void(Json&)> spoil;
  const char* problem;
};

class ValidatorFinds : public ::testing::TestWithParam<Spoilt> {};

TEST_P(ValidatorFinds, TheOneProblemWithItsPlace) {
  Json document = CompleteDocument();
  GetParam().spoil(document);
  const std::vector<std::string> problems = ProblemsOf(document);
  // ElementsAre with one matcher demands a list of length one, so a second message about the same
  // cell fails the test as well.
  ASSERT_THAT(problems, ElementsAre(HasSubstr(GetParam().problem)));
}

// Lists are checked to their full length: "0,0,1,1,1" has elements 0 to 4, so element 5 is
// reported first. Some values parse well and fail on their range: day 0, a percentage of 101, kind
// 16 and a drop weight of 0. "50" has no slash and so lacks the count at index 1. Messages about
// settings name the setting instead of a row and column; a boost of "900" becomes 0.9, which is
// below 1.
INSTANTIATE_TEST_SUITE_P(
    Cells, ValidatorFinds,
    ::testing::Values(
        Spoilt{"ShortEnergyList", [](Json& d) { d["dataPac_Days"]["element4"]["PutEnergyList"] = "0,0,1,1,1"; },
               "Days, row 4, column 5 (PutEnergyList): no element 5"},
        Spoilt{"EmptyPartsElement", [](Json& d) { d["dataPac_Days"]["element2"]["PutPartsList"] = "1,1,,1,1,1,1,1"; },
               "Days, row 2, column 6 (PutPartsList): element 2"},
        Spoilt{"DayWordInCell", [](Json& d) { d["dataPac_Days"]["element39"]["Day"] = "forty"; },
               "Days, row 39, column 1 (Day): \"forty\" is not an integer"},
        Spoilt{"DayZero", [](Json& d) { d["dataPac_Days"]["element0"]["Day"] = "0"; },
               "Days, row 0, column 1 (Day): the day number lies outside 1 to 40"},
        Spoilt{"MissionOverFull", [](Json& d) { d["dataPac_Days"]["element9"]["MissionBushPercent"] = "101"; },
               "Days, row 9, column 9 (MissionBushPercent)"},
        Spoilt{"KindPastCounters", [](Json& d) { d["dataPac_Days"]["element3"]["MissionEnergy2"] = "16"; },
               "Days, row 3, column 17 (MissionEnergy2): 16 is neither -1 nor a counter index"},
        Spoilt{"DropWeightZero", [](Json& d) { d["dataPac_Days"]["element7"]["DustboxProduction"] = "30/0"; },
               "Days, row 7, column 7 (DustboxProduction): a drop weight of 0"},
        Spoilt{"DroneWithoutCount", [](Json& d) { d["dataPac_Days"]["element1"]["DroneMoneyNum"] = "50"; },
               "Days, row 1, column 25 (DroneMoneyNum): no element 1"},
        Spoilt{"NullClientType", [](Json& d) { d["dataPac_Days"]["element5"]["ClientType"] = nullptr; },
               "Days, row 5, column 8 (ClientType)"},
        Spoilt{"WeightWithComma", [](Json& d) { d["dataPac_Bushs"]["element63"]["Weight"] = "0,5"; },
               "Bushs, row 63, column 4 (Weight)"},
        Spoilt{"LastLevelRange", [](Json& d) { d["dataPac_Player0"]["element119"]["Range"] = ""; },
               "Player0, row 119, column 6 (Range)"},
        Spoilt{"CapacityStar", [](Json& d) { d["dataPac_Player0"]["element8"]["CapacityStarPoint"] = "yes"; },
               "Player0, row 8, column 12 (CapacityStarPoint)"},
        Spoilt{"StandingStill", [](Json& d) { d["speed"] = "0"; }, "setting speed"},
        Spoilt{"ShrinkingBoost", [](Json& d) { d["boost_capacity_multi"] = "900"; }, "boost factor below 1"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace washday
