/*
 * Reads single table cells through the DataCode getters, which parse the cell's text at the moment
 * of the call. A test builds a fresh DataCode with empty tables, puts text into a cell with Set,
 * and compares the getter's number or the LevelDataError it throws. LogWatch gathers the logged
 * errors, so that the tests can tell a failure that is thrown on every call from its log entry,
 * which is made once per cell. The two parameterised suites cover good and bad cells, and the
 * tests after them cover repeated reads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/leveldata/data_code.h"
#include "game/leveldata/level_data_error.h"
#include "tests/game/leveldata/log_watch.h"

namespace washday {
namespace {

using ::testing::HasSubstr;

// Lets a case name its table before any DataCode exists, since each test builds its own.
enum class Table { Days, Bushs, Player0 };

// Returns a reference, so a Set on the result changes the DataCode passed in and the getters see
// it.
LevelTable& TableOf(DataCode& data, Table table) {
  switch (table) {
    case Table::Days:
      return data.DATA_DAYS_TABLE;
    case Table::Bushs:
      return data.DATA_BUSHS_TABLE;
    case Table::Player0:
      return data.DATA_PLAYER0_TABLE;
  }
  // Needed because an enum object can hold a value outside its enumerators, and the function would
  // then end without returning.
  return data.DATA_DAYS_TABLE;
}

// One cell written, one getter read.
struct GoodCell {
  const char* name;
  Table table;
  int row;
  int column;
  const char* text;
  // Returns double so that int and float getters fit one signature; both convert to double without
  // loss here.
  std::function<double(const DataCode&)> read;
  // For scaled cells the cases write a float literal such as 0.0125f. The getter's float is
  // widened to double before the comparison, and the double 0.0125 would differ from it by more
  // than EXPECT_DOUBLE_EQ allows.
  double expected;
};

class Getter : public ::testing::TestWithParam<GoodCell> {};

TEST_P(Getter, ParsesItsCell) {
  const GoodCell& c = GetParam();
  DataCode data;
  TableOf(data, c.table).Set(c.row, c.column, c.text);
  EXPECT_DOUBLE_EQ(c.read(data), c.expected);
}

// Pairs are split at the slash and lists at the comma: "30/12" gives 30 for index 0 and 12 for
// index 1, and "3,1,2" gives 3 because the client type takes the first element. Weight and Range
// are divided by 1000, so "250" becomes 0.25 and "12.5" becomes 0.0125, while Capacity keeps
// "12.5" as 12.5. Rows 39 and 119 are the last ones of Days and Player0.
INSTANTIATE_TEST_SUITE_P(
    Cells, Getter,
    ::testing::Values(GoodCell{"DustboxMoney", Table::Days, 0, 7, "30/12",
                               [](const DataCode& d) { return d.getDataDays_DustboxProduction(0, 0); }, 30},
                      GoodCell{"DustboxWeight", Table::Days, 0, 7, "30/12",
                               [](const DataCode& d) { return d.getDataDays_DustboxProduction(0, 1); }, 12},
                      GoodCell{"ClientTypeFirstOfList", Table::Days, 3, 8, "3,1,2",
                               [](const DataCode& d) { return d.getDataDays_ClientType(3); }, 3},
                      GoodCell{"ClientTypeSingle", Table::Days, 3, 8, "3",
                               [](const DataCode& d) { return d.getDataDays_ClientType(3); }, 3},
                      GoodCell{"LastDayRow", Table::Days, 39, 1, "40",
                               [](const DataCode& d) { return d.getDataDays_Day(39); }, 40},
                      GoodCell{"NoMissionKind", Table::Days, 5, 14, "-1",
                               [](const DataCode& d) { return d.getDataDays_MissionEnergy1(5); }, -1},
                      GoodCell{"EnergyPointSeven", Table::Days, 2, 5, "0,1,0,1,1,1,1,0",
                               [](const DataCode& d) { return d.getDataDays_PutEnergyList(2, 7); }, 0},
                      GoodCell{"DroneCount", Table::Days, 9, 25, "50/10",
                               [](const DataCode& d) { return d.getDataDays_DroneMoneyNum(9, 1); }, 10},
                      GoodCell{"WeightInThousandths", Table::Bushs, 4, 4, "250",
                               [](const DataCode& d) { return d.getDataBushs_Weight(4); }, 0.25f},
                      GoodCell{"WeightWithPoint", Table::Bushs, 4, 4, "12.5",
                               [](const DataCode& d) { return d.getDataBushs_Weight(4); }, 0.0125f},
                      GoodCell{"RangeInThousandths", Table::Player0, 0, 6, "1500",
                               [](const DataCode& d) { return d.getDataPlayer0_Range(0); }, 1.5f},
                      GoodCell{"CapacityNotScaled", Table::Player0, 119, 10, "40",
                               [](const DataCode& d) { return d.getDataPlayer0_Capacity(119); }, 40.0f},
                      GoodCell{"CapacityWithPoint", Table::Player0, 1, 10, "12.5",
                               [](const DataCode& d) { return d.getDataPlayer0_Capacity(1); }, 12.5f},
                      GoodCell{"CapacityPrice", Table::Player0, 7, 11, "999999",
                               [](const DataCode& d) { return d.getDataPlayer0_CapacityMoney(7); }, 999999}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A lookup that must fail, and what its message must name.
struct BadLookup {
  const char* name;
  Table table;
  int row;
  int column;
  const char* text;  // written to (row, column) when the row exists
  // The value is dropped, as the call is expected to throw before it returns one.
  std::function<void(const DataCode&)> read;
  // The table, row, column and column name as they must stand in both the exception text and the
  // log.
  const char* where;
  // Looked for in the exception text only.
  const char* problem;
};

class FailingGetter : public ::testing::TestWithParam<BadLookup> {};

TEST_P(FailingGetter, ThrowsNamingTableRowAndColumnAndLogsOnce) {
  const BadLookup& c = GetParam();
  DataCode data;
  LevelTable& table = TableOf(data, c.table);
  // Rows 40 and -1 do not exist, so nothing is written for them and the getter has to reject the
  // row itself.
  if (c.row >= 0 && c.row < table.rows()) table.Set(c.row, c.column, c.text);
  // Created after the cell is written, so it is there to gather what the lookups log.
  LogWatch log;
  // All three attempts must throw, yet together they may log just one error: a repeated failure
  // stays visible to the caller without filling the log.
  for (int attempt = 0; attempt < 3; ++attempt) {
    try {
      c.read(data);
      // Reached only when the getter returns normally, which ends the test at once.
      FAIL() << "the lookup returned a value";
    } catch (const LevelDataError& error) {
      EXPECT_EQ(error.table(), table.name());
      // The error carries the row as it was asked for, even when it is -1 or past the end.
      EXPECT_EQ(error.row(), c.row);
      EXPECT_EQ(error.column(), c.column);
      EXPECT_THAT(error.what(), HasSubstr(c.where));
      EXPECT_THAT(error.what(), HasSubstr(c.problem));
    }
  }
  // Has to be fatal, because the next check reads element 0.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_THAT(log.errors[0], HasSubstr(c.where));
}

// The message tells a missing element from an unreadable one: "0,0,1" has elements 0 to 2, so 7
// does not exist, while element 1 of "0,,1" exists but is empty. Integers take neither padding nor
// a decimal point, so " 7" and "10.5" fail. Decimals take a point but no comma, so "0,25" fails.
INSTANTIATE_TEST_SUITE_P(
    Lookups, FailingGetter,
    ::testing::Values(
        BadLookup{"RowPastTheDays", Table::Days, 40, 1, "", [](const DataCode& d) { d.getDataDays_Day(40); },
                  "level table Days, row 40, column 1 (Day)", "no such row"},
        BadLookup{"NegativeRow", Table::Player0, -1, 2, "", [](const DataCode& d) { d.getDataPlayer0_Power(-1); },
                  "level table Player0, row -1, column 2 (Power)", "no such row"},
        BadLookup{"ElementBeyondList", Table::Days, 2, 5, "0,0,1",
                  [](const DataCode& d) { d.getDataDays_PutEnergyList(2, 7); },
                  "level table Days, row 2, column 5 (PutEnergyList)", "no element 7 in \"0,0,1\" (3 elements)"},
        BadLookup{"EmptyListElement", Table::Days, 2, 5, "0,,1",
                  [](const DataCode& d) { d.getDataDays_PutEnergyList(2, 1); },
                  "level table Days, row 2, column 5 (PutEnergyList)", "element 1 of \"0,,1\" is not an integer"},
        BadLookup{"EmptyCell", Table::Days, 0, 9, "", [](const DataCode& d) { d.getDataDays_MissionBushPercent(0); },
                  "level table Days, row 0, column 9 (MissionBushPercent)", "the empty cell is not an integer"},
        BadLookup{"WordInNumberCell", Table::Bushs, 3, 3, "strong",
                  [](const DataCode& d) { d.getDataBushs_PlayerPower(3); },
                  "level table Bushs, row 3, column 3 (PlayerPower)", "\"strong\" is not an integer"},
        BadLookup{"DecimalInIntCell", Table::Player0, 1, 7, "10.5",
                  [](const DataCode& d) { d.getDataPlayer0_RangeMoney(1); },
                  "level table Player0, row 1, column 7 (RangeMoney)", "is not an integer"},
        BadLookup{"CommaDecimal", Table::Bushs, 0, 4, "0,25", [](const DataCode& d) { d.getDataBushs_Weight(0); },
                  "level table Bushs, row 0, column 4 (Weight)", "\"0,25\" is not a decimal number"},
        BadLookup{"PaddedNumber", Table::Days, 6, 1, " 7", [](const DataCode& d) { d.getDataDays_Day(6); },
                  "level table Days, row 6, column 1 (Day)", "is not an integer"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The eight throws concern four cells: Day in rows 0 and 1, and Index in row 0 of both Days and
// Bushs. Table, row and column must all count when a repeat is recognised, or fewer than four
// entries would be logged.
TEST(GetterFailureLog, LogsEachDistinctCellOnce) {
  DataCode data;
  LogWatch log;
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(data.getDataDays_Day(0), LevelDataError);
    EXPECT_THROW(data.getDataDays_Day(1), LevelDataError);
    EXPECT_THROW(data.getDataDays_Index(0), LevelDataError);
    EXPECT_THROW(data.getDataBushs_Index(0), LevelDataError);
  }
  EXPECT_EQ(log.errors.size(), 4u);
}

// A cell that has failed once reads normally as soon as its text is good, and a later change from
// 12 to 13 shows at once. Neither the failure nor the parsed value may be kept in place of the
// text.
TEST(GetterFailureLog, NeverCachesACellThatWasFixed) {
  DataCode data;
  EXPECT_THROW(data.getDataDays_Day(0), LevelDataError);
  data.DATA_DAYS_TABLE.Set(0, 1, "12");
  EXPECT_EQ(data.getDataDays_Day(0), 12);
  data.DATA_DAYS_TABLE.Set(0, 1, "13");
  EXPECT_EQ(data.getDataDays_Day(0), 13);
}

TEST(DayTable, UnnamedColumnsAreEmptyAndFailToRead) {
  DataCode data;
  // DAYS_TABLE_ROW is the bound for columns here, not for rows.
  for (int column = 32; column < DataCode::DAYS_TABLE_ROW; ++column) {
    EXPECT_EQ(data.DATA_DAYS_TABLE.columnName(column), "");
    // These columns are read through the table's own Int, by number.
    EXPECT_THROW(data.DATA_DAYS_TABLE.Int(0, column), LevelDataError);
  }
}

}  // namespace
}  // namespace washday
