/*
 * Holds the mapping from JSON members to table columns and from setting keys to DataCode fields as
 * constant data. Each list is a function-local static, built on the first call and returned by
 * const reference, so callers can keep the reference while the program runs. Row and column totals
 * come from DataCode while the member lists are written out here, so the two have to change
 * together. LevelDocument walks the lists to fill the data, and ColumnNames turns a shape around
 * into one name per column.
 */
#include "game/leveldata/level_layout.h"

#include "game/leveldata/data_code.h"

namespace washday {

// Each entry gives a name, its first column and, for a wide member, a count; a count left out
// stays 1. DAYS_TABLE_ROW lands in columns, not rows, and must be at least 32 because the last
// entry reaches column 31. The messages in LevelValidator repeat some of these names and numbers
// as plain text, so moving a column means editing them too.
const TableShape& LevelLayout::Days() {
  static const TableShape shape{"dataPac_Days",
                                "Days",
                                DataCode::DAYS_MAX,
                                DataCode::DAYS_TABLE_ROW,
                                {{"Index", 0},
                                 {"Day", 1},
                                 {"UsePlayer0", 2},
                                 {"UsePlayer1", 3},
                                 {"UsePlayer2", 4},
                                 {"PutEnergyList", 5},
                                 {"PutPartsList", 6},
                                 {"DustboxProduction", 7},
                                 {"ClientType", 8},
                                 {"MissionBushPercent", 9},
                                 {"MissionBushPercentMoney", 10},
                                 {"MissionEnergy0", 11},
                                 {"MissionEnergy0Num", 12},
                                 {"MissionEnergy0Money", 13},
                                 {"MissionEnergy1", 14},
                                 {"MissionEnergy1Num", 15},
                                 {"MissionEnergy1Money", 16},
                                 {"MissionEnergy2", 17},
                                 {"MissionEnergy2Num", 18},
                                 {"MissionEnergy2Money", 19},
                                 {"MissionParts", 20},
                                 {"MissionPartsNum", 21},
                                 {"MissionPartsMoney", 22},
                                 {"OptionBushPercent", 23},
                                 {"OptionBushPercentMoney", 24},
                                 {"DroneMoneyNum", 25},
                                 {"ClearMoney", 26},
                                 {"Dummy", 27, 5}}};
  return shape;
}

// The last entry covers columns 5 to 7, so BUSHS_TABLE_ROW must be at least 8.
const TableShape& LevelLayout::Bushs() {
  static const TableShape shape{
      "dataPac_Bushs",
      "Bushs",
      DataCode::BUSHS_MAX,
      DataCode::BUSHS_TABLE_ROW,
      {{"Index", 0}, {"Name", 1}, {"Player", 2}, {"PlayerPower", 3}, {"Weight", 4}, {"Dummy", 5, 3}}};
  return shape;
}

// After Index and Level come three groups of four columns: Power from 2, Range from 6 and Capacity
// from 10. The last entry covers columns 14 and 15, so PLAYER0_TABLE_ROW must be at least 16.
const TableShape& LevelLayout::Player0() {
  static const TableShape shape{"dataPac_Player0",
                                "Player0",
                                DataCode::PLAYER0_MAX,
                                DataCode::PLAYER0_TABLE_ROW,
                                {{"Index", 0},
                                 {"Level", 1},
                                 {"Power", 2},
                                 {"PowerUseEnergy", 3},
                                 {"PowerStarPoint", 4},
                                 {"PowerLimitDay", 5},
                                 {"Range", 6},
                                 {"RangeMoney", 7},
                                 {"RangeStarPoint", 8},
                                 {"RangeLimitDay", 9},
                                 {"Capacity", 10},
                                 {"CapacityMoney", 11},
                                 {"CapacityStarPoint", 12},
                                 {"CapacityLimitDay", 13},
                                 {"Dummy", 14, 2}}};
  return shape;
}

// The kind and the pointer have to match: Int entries set intField, the other kinds pass nullptr
// there and set floatField. ApplySetting picks the pointer by kind without testing it, so a
// mismatch would write through a null member pointer. Keys and fields do not always share a name:
// "production_time" fills PRODUCTION_SPEED, and its text "2500" is stored as 2.5.
const std::vector<SettingKey>& LevelLayout::Settings() {
  using K = SettingKind;
  static const std::vector<SettingKey> settings{
      {"android_show_ad", K::Int, &DataCode::SHOW_AD},
      {"android_use_debug", K::Int, &DataCode::USE_DEBUG},
      {"android_break_time", K::Int, &DataCode::BREAK_TIME},
      {"android_reset_break_time", K::Int, &DataCode::RESET_BREAK_TIME},
      {"android_first_break_time", K::Int, &DataCode::FIRST_BREAK_TIME},
      {"android_drone_time", K::Decimal, nullptr, &DataCode::DRONE_TIME},
      {"android_drone_stay_time", K::Decimal, nullptr, &DataCode::DRONE_STAY_TIME},
      {"android_ignore_drone_time_day", K::Int, &DataCode::IGNORE_DRONE_DAY},
      {"first_money", K::Int, &DataCode::FIRST_MONEY},
      {"speed", K::Thousandths, nullptr, &DataCode::SPEED},
      {"boost_range_multi", K::Thousandths, nullptr, &DataCode::BOOST_RANGE_MULTI},
      {"boost_speed_multi", K::Thousandths, nullptr, &DataCode::BOOST_SPEED_MULTI},
      {"boost_capacity_multi", K::Thousandths, nullptr, &DataCode::BOOST_CAPACITY_MULTI},
      {"production_time", K::Thousandths, nullptr, &DataCode::PRODUCTION_SPEED},
  };
  return settings;
}

// The number is not padded, so row 7 gives "element7" and row 12 gives "element12"; a document has
// to use the same form.
std::string LevelLayout::ElementKey(int row) { return "element" + std::to_string(row); }

std::vector<std::string> LevelLayout::ColumnNames(const TableShape& table) {
  std::vector<std::string> names(table.columns);
  for (const TableMember& member : table.members) {
    // A wide member repeats its name, so columns 5, 6 and 7 of Bushs all become "Dummy". The at()
    // call throws std::out_of_range when a member reaches past the table's columns.
    for (int i = 0; i < member.count; ++i) names.at(member.column + i) = member.name;
  }
  return names;
}

}  // namespace washday
