/*
 * Reads the filled tables through DataCode's getters and collects the failed lookups as messages
 * instead of stopping at the first. Check empties problems_ and runs the four Check methods, which
 * send lookups through Read and range conditions through Expect. Read turns a LevelDataError into
 * an empty optional, so a range is judged only when its cell could be read. The arrays of member
 * pointers let one loop call many getters on the same data_.
 */
#include "game/leveldata/level_validator.h"

#include <algorithm>
#include <array>

#include "game/leveldata/data_code.h"
#include "game/leveldata/level_data_error.h"

namespace washday {
namespace {

using RowGetter = int (DataCode::*)(int) const;
using FloatGetter = float (DataCode::*)(int) const;
using ListGetter = int (DataCode::*)(int, int) const;

// A list column and how many elements the game reads from it.
struct ListRead {
  // Elements 0 to elements - 1 are read, so a list that is too short is reported while a longer
  // one passes.
  ListGetter getter;
  int elements;
};

// A mission kind column: -1 (no mission) or an index into the per-kind counters.
struct KindColumn {
  RowGetter getter;
  // Goes into messages as it stands. The number and name repeat LevelLayout::Days() and must
  // follow any change there.
  const char* column;
};

constexpr std::array<KindColumn, 4> kMissionKinds{{
    {&DataCode::getDataDays_MissionEnergy0, "column 11 (MissionEnergy0)"},
    {&DataCode::getDataDays_MissionEnergy1, "column 14 (MissionEnergy1)"},
    {&DataCode::getDataDays_MissionEnergy2, "column 17 (MissionEnergy2)"},
    {&DataCode::getDataDays_MissionParts, "column 20 (MissionParts)"},
}};

// The day columns read for their value only; the ones whose range is checked are read there.
constexpr std::array<RowGetter, 13> kDayInts{&DataCode::getDataDays_Index,
                                             &DataCode::getDataDays_ClientType,
                                             &DataCode::getDataDays_MissionBushPercentMoney,
                                             &DataCode::getDataDays_MissionEnergy0Num,
                                             &DataCode::getDataDays_MissionEnergy0Money,
                                             &DataCode::getDataDays_MissionEnergy1Num,
                                             &DataCode::getDataDays_MissionEnergy1Money,
                                             &DataCode::getDataDays_MissionEnergy2Num,
                                             &DataCode::getDataDays_MissionEnergy2Money,
                                             &DataCode::getDataDays_MissionPartsNum,
                                             &DataCode::getDataDays_MissionPartsMoney,
                                             &DataCode::getDataDays_OptionBushPercent,
                                             &DataCode::getDataDays_OptionBushPercentMoney};

// The first two lengths follow DataCode's constants, so raising ENERGY_MAX or PARTS_MAX makes each
// day row need a longer list. The other two cells are read as pairs.
const std::array<ListRead, 4> kDayLists{{{&DataCode::getDataDays_PutEnergyList, DataCode::ENERGY_MAX},
                                         {&DataCode::getDataDays_PutPartsList, DataCode::PARTS_MAX},
                                         {&DataCode::getDataDays_DustboxProduction, 2},
                                         {&DataCode::getDataDays_DroneMoneyNum, 2}}};

constexpr std::array<RowGetter, 2> kBushInts{&DataCode::getDataBushs_Index, &DataCode::getDataBushs_PlayerPower};

// Range and Capacity are missing here because their getters return float; kPlayerFloats covers
// them.
constexpr std::array<RowGetter, 12> kPlayerInts{&DataCode::getDataPlayer0_Index,
                                                &DataCode::getDataPlayer0_Level,
                                                &DataCode::getDataPlayer0_Power,
                                                &DataCode::getDataPlayer0_PowerUseEnergy,
                                                &DataCode::getDataPlayer0_PowerStarPoint,
                                                &DataCode::getDataPlayer0_PowerLimitDay,
                                                &DataCode::getDataPlayer0_RangeMoney,
                                                &DataCode::getDataPlayer0_RangeStarPoint,
                                                &DataCode::getDataPlayer0_RangeLimitDay,
                                                &DataCode::getDataPlayer0_CapacityMoney,
                                                &DataCode::getDataPlayer0_CapacityStarPoint,
                                                &DataCode::getDataPlayer0_CapacityLimitDay};

constexpr std::array<FloatGetter, 2> kPlayerFloats{&DataCode::getDataPlayer0_Range, &DataCode::getDataPlayer0_Capacity};

// Follows the wording of LevelTable::Fail, as in "level table Days, row 3, column 1 (Day)", so
// lookup failures and range failures read alike.
std::string DayCell(int row, const char* column) {
  return "level table Days, row " + std::to_string(row) + ", " + column;
}

}  // namespace

std::vector<std::string> LevelValidator::Check() {
  // Without this, a second Check on the same validator would return the earlier problems again.
  problems_.clear();
  CheckDays();
  CheckBushs();
  CheckPlayer0();
  CheckSettings();
  return problems_;
}

void LevelValidator::CheckDays() {
  for (int row = 0; row < DataCode::DAYS_MAX; ++row) {
    // The value is dropped; what counts is whether the lookup throws. The lambda may capture by
    // reference because Read runs it before returning.
    for (RowGetter getter : kDayInts) Read([&] { return (data_.*getter)(row); });
    for (const ListRead& list : kDayLists) {
      // One problem per cell: the first element that fails stands for the rest.
      for (int element = 0; element < list.elements; ++element) {
        // The test is on the optional, not on the number in it, so an element with the value 0
        // counts as read and the loop goes on.
        if (!Read([&] { return (data_.*list.getter)(row, element); })) break;
      }
    }
    if (const auto day = Read([&] { return data_.getDataDays_Day(row); })) {
      // Both ends are allowed. The test uses DAY_MAX but the message spells out its limit, so a
      // change of the constant needs a change of the text.
      Expect(*day >= 1 && *day <= DataCode::DAY_MAX, DayCell(row, "column 1 (Day)"),
             "the day number lies outside 1 to 40");
    }
    if (const auto percent = Read([&] { return data_.getDataDays_MissionBushPercent(row); })) {
      // 0 and 100 both pass.
      Expect(*percent >= 0 && *percent <= 100, DayCell(row, "column 9 (MissionBushPercent)"),
             "a share above 100 % can never be met");
    }
    for (const KindColumn& kindColumn : kMissionKinds) {
      if (const auto kind = Read([&] { return (data_.*kindColumn.getter)(row); })) {
        // -1 passes as "no mission" and MACHINE_MAX itself fails, being one past the last index.
        // The range in the message is plain text and has to follow the constant.
        Expect(*kind >= -1 && *kind < DataCode::MACHINE_MAX, DayCell(row, kindColumn.column),
               std::to_string(*kind) + " is neither -1 nor a counter index 0 to 15");
      }
    }
    // Element 1 was also read through kDayLists unless element 0 failed first. If it fails both
    // times, the messages are equal and Read keeps one.
    if (const auto dropWeight = Read([&] { return data_.getDataDays_DustboxProduction(row, 1); })) {
      Expect(*dropWeight > 0, DayCell(row, "column 7 (DustboxProduction)"),
             "a drop weight of 0 or less never empties a dust box");
    }
  }
}

// Asks only whether the cells can be read; no range is tested for this table.
void LevelValidator::CheckBushs() {
  for (int row = 0; row < DataCode::BUSHS_MAX; ++row) {
    for (RowGetter getter : kBushInts) Read([&] { return (data_.*getter)(row); });
    // Read deduces the result type from the lambda, so a single getter needs no array or pointer
    // type of its own.
    Read([&] { return data_.getDataBushs_Weight(row); });
  }
}

// A bad cell does not end the row: three unreadable cells in different columns give three
// messages.
void LevelValidator::CheckPlayer0() {
  for (int row = 0; row < DataCode::PLAYER0_MAX; ++row) {
    for (RowGetter getter : kPlayerInts) Read([&] { return (data_.*getter)(row); });
    for (FloatGetter getter : kPlayerFloats) Read([&] { return (data_.*getter)(row); });
  }
}

void LevelValidator::CheckSettings() {
  // Settings are plain numbers by now, so no lookup can throw and Expect is enough. The conditions
  // state what must hold, so a NaN, which fails each of these comparisons, is reported as well.
  Expect(data_.SPEED > 0.0f, "setting speed", "the player cannot walk at a speed of 0 or less");
  Expect(data_.PRODUCTION_SPEED > 0.0f, "setting production_time", "dust boxes need a positive time between drops");
  // These are the values after the division by 1000: the text "1000" gives 1.0 and passes, "500"
  // gives 0.5 and fails. The three factors share one label, so two bad ones produce the same
  // message twice.
  for (float factor : {data_.BOOST_RANGE_MULTI, data_.BOOST_SPEED_MULTI, data_.BOOST_CAPACITY_MULTI}) {
    Expect(factor >= 1.0f, "a boost_*_multi setting", "a boost factor below 1 would shrink what it boosts");
  }
  Expect(data_.DRONE_TIME >= 0.0f && data_.DRONE_STAY_TIME >= 0.0f, "the drone settings",
         "drone times cannot be negative");
}

// Wraps the lookup's result in an optional. Only LevelDataError is caught; other exceptions leave
// Check. The template can be defined here, outside the header, because it is private and its calls
// are in this file.
template <class Lookup>
auto LevelValidator::Read(Lookup lookup) -> std::optional<decltype(lookup())> {
  try {
    return lookup();
  } catch (const LevelDataError& error) {
    // A cell read twice (once for its value, once for its range) is reported once.
    if (std::find(problems_.begin(), problems_.end(), error.what()) == problems_.end()) {
      problems_.emplace_back(error.what());
    }
    return std::nullopt;
  }
}

// Appends without looking for duplicates, unlike Read.
void LevelValidator::Expect(bool holds, const std::string& where, const std::string& problem) {
  if (!holds) problems_.push_back(where + ": " + problem);
}

}  // namespace washday
