/*
 * Gives typed access to three tables of text cells. The constructor shapes them from LevelLayout,
 * a LevelDocument fills them, and each getter ties one column constant to an integer, decimal or
 * list read. The constants are plain positions, so they have to follow the column order of the
 * layouts; a shifted column would make getters read a neighbour's cell. Scene fields cover the
 * global settings only.
 */
#include "game/leveldata/data_code.h"

#include <nlohmann/json.hpp>

#include "game/leveldata/level_document.h"
#include "game/leveldata/level_layout.h"

namespace washday {
namespace {

// Columns of the day table.
enum DayColumn {
  // The numbers jump from 1 to 5 because no getter reads columns 2 to 4; they still take up places
  // in the row.
  kDayIndex = 0,
  kDayDay = 1,
  kDayPutEnergyList = 5,
  kDayPutPartsList = 6,
  kDayDustboxProduction = 7,
  kDayClientType = 8,
  kDayMissionBushPercent = 9,
  kDayMissionBushPercentMoney = 10,
  kDayMissionEnergy0 = 11,  // kind, Num and Money follow; energy missions 1 and 2 likewise
  // Each energy mission spans three columns, so the groups start at 11, 14 and 17 and the parts
  // mission follows at 20. Moving one start means moving everything after it.
  kDayMissionEnergy1 = 14,
  kDayMissionEnergy2 = 17,
  kDayMissionParts = 20,
  kDayMissionPartsNum = 21,
  kDayMissionPartsMoney = 22,
  kDayOptionBushPercent = 23,
  kDayOptionBushPercentMoney = 24,
  kDayDroneMoneyNum = 25,
};

// Columns of the dirt-kind table.
enum BushColumn { kBushIndex = 0, kBushPlayerPower = 3, kBushWeight = 4 };

// Columns of the player-level table.
enum PlayerColumn {
  // After the first two columns come three groups of four, for power (2 to 5), range (6 to 9) and
  // capacity (10 to 13). Each holds the value, its price, the star points and the limit day, in
  // that order.
  kPlayerIndex = 0,
  kPlayerLevel = 1,
  kPlayerPower = 2,
  kPlayerPowerUseEnergy = 3,
  kPlayerPowerStarPoint = 4,
  kPlayerPowerLimitDay = 5,
  kPlayerRange = 6,
  kPlayerRangeMoney = 7,
  kPlayerRangeStarPoint = 8,
  kPlayerRangeLimitDay = 9,
  kPlayerCapacity = 10,
  kPlayerCapacityMoney = 11,
  kPlayerCapacityStarPoint = 12,
  kPlayerCapacityLimitDay = 13,
};

// Being a float, it keeps the fraction: a cell of 1500 reads as 1.5.
constexpr float kThousandths = 1000.0f;

LevelTable MakeTable(const TableShape& shape) {
  // Name, row count and column names come from the same shape, so they cannot drift apart.
  return LevelTable(shape.name, shape.rows, LevelLayout::ColumnNames(shape));
}

}  // namespace

// The tables get their shape here, before any document arrives, so the object can be created by
// the scene loader without arguments.
DataCode::DataCode()
    : DATA_DAYS_TABLE(MakeTable(LevelLayout::Days())),
      DATA_BUSHS_TABLE(MakeTable(LevelLayout::Bushs())),
      DATA_PLAYER0_TABLE(MakeTable(LevelLayout::Player0())) {}

// The LevelDocument exists only for this call and works directly on this object, so a fill changes
// the live tables and settings rather than a copy.
FillResult DataCode::FillFromDocument(const nlohmann::json& document) { return LevelDocument(*this).Fill(document); }

FillResult DataCode::FillFromText(std::string_view text) { return LevelDocument(*this).FillFromText(text); }

// The argument picks the row, while the result is what that row's own index cell says; nothing
// here makes the two agree.
int DataCode::getDataDays_Index(int index) const { return DATA_DAYS_TABLE.Int(index, kDayIndex); }
int DataCode::getDataDays_Day(int index) const { return DATA_DAYS_TABLE.Int(index, kDayDay); }
int DataCode::getDataDays_PutEnergyList(int index, int param) const {
  // param picks the element, counted from 0: a cell "0,3,1" with param 1 gives 3.
  return DATA_DAYS_TABLE.ListInt(index, kDayPutEnergyList, ',', param);
}
int DataCode::getDataDays_PutPartsList(int index, int param) const {
  return DATA_DAYS_TABLE.ListInt(index, kDayPutPartsList, ',', param);
}
int DataCode::getDataDays_DustboxProduction(int index, int param) const {
  // This list is split at slashes, not commas, so "30/12" with param 1 gives 12. The separator has
  // to match the way the document writes the column.
  return DATA_DAYS_TABLE.ListInt(index, kDayDustboxProduction, '/', param);
}
// Only the first entry names the client; the rest of the list is not read.
int DataCode::getDataDays_ClientType(int index) const { return DATA_DAYS_TABLE.ListInt(index, kDayClientType, ',', 0); }
int DataCode::getDataDays_MissionBushPercent(int index) const {
  return DATA_DAYS_TABLE.Int(index, kDayMissionBushPercent);
}
int DataCode::getDataDays_MissionBushPercentMoney(int index) const {
  return DATA_DAYS_TABLE.Int(index, kDayMissionBushPercentMoney);
}
int DataCode::getDataDays_MissionEnergy0(int index) const { return DATA_DAYS_TABLE.Int(index, kDayMissionEnergy0); }
int DataCode::getDataDays_MissionEnergy0Num(int index) const {
  // The count sits one column after the kind and the money two after it, here 11 + 1 = 12. The
  // getters of missions 1 and 2 use the same offsets from their own start.
  return DATA_DAYS_TABLE.Int(index, kDayMissionEnergy0 + 1);
}
int DataCode::getDataDays_MissionEnergy0Money(int index) const {
  return DATA_DAYS_TABLE.Int(index, kDayMissionEnergy0 + 2);
}
int DataCode::getDataDays_MissionEnergy1(int index) const { return DATA_DAYS_TABLE.Int(index, kDayMissionEnergy1); }
int DataCode::getDataDays_MissionEnergy1Num(int index) const {
  return DATA_DAYS_TABLE.Int(index, kDayMissionEnergy1 + 1);
}
int DataCode::getDataDays_MissionEnergy1Money(int index) const {
  return DATA_DAYS_TABLE.Int(index, kDayMissionEnergy1 + 2);
}
int DataCode::getDataDays_MissionEnergy2(int index) const { return DATA_DAYS_TABLE.Int(index, kDayMissionEnergy2); }
int DataCode::getDataDays_MissionEnergy2Num(int index) const {
  return DATA_DAYS_TABLE.Int(index, kDayMissionEnergy2 + 1);
}
int DataCode::getDataDays_MissionEnergy2Money(int index) const {
  return DATA_DAYS_TABLE.Int(index, kDayMissionEnergy2 + 2);
}
int DataCode::getDataDays_MissionParts(int index) const { return DATA_DAYS_TABLE.Int(index, kDayMissionParts); }
// The parts mission has a named constant for each column, so no offsets are added here.
int DataCode::getDataDays_MissionPartsNum(int index) const { return DATA_DAYS_TABLE.Int(index, kDayMissionPartsNum); }
int DataCode::getDataDays_MissionPartsMoney(int index) const {
  return DATA_DAYS_TABLE.Int(index, kDayMissionPartsMoney);
}
int DataCode::getDataDays_OptionBushPercent(int index) const {
  return DATA_DAYS_TABLE.Int(index, kDayOptionBushPercent);
}
int DataCode::getDataDays_OptionBushPercentMoney(int index) const {
  return DATA_DAYS_TABLE.Int(index, kDayOptionBushPercentMoney);
}
int DataCode::getDataDays_DroneMoneyNum(int index, int param) const {
  // Split at slashes like the dustbox column, unlike the comma lists of energy and parts.
  return DATA_DAYS_TABLE.ListInt(index, kDayDroneMoneyNum, '/', param);
}

int DataCode::getDataBushs_Index(int index) const { return DATA_BUSHS_TABLE.Int(index, kBushIndex); }
int DataCode::getDataBushs_PlayerPower(int index) const { return DATA_BUSHS_TABLE.Int(index, kBushPlayerPower); }
float DataCode::getDataBushs_Weight(int index) const {
  // Read as a decimal before scaling, so the cell may itself carry a fraction.
  return DATA_BUSHS_TABLE.Decimal(index, kBushWeight) / kThousandths;
}

int DataCode::getDataPlayer0_Index(int index) const { return DATA_PLAYER0_TABLE.Int(index, kPlayerIndex); }
int DataCode::getDataPlayer0_Level(int index) const { return DATA_PLAYER0_TABLE.Int(index, kPlayerLevel); }
int DataCode::getDataPlayer0_Power(int index) const { return DATA_PLAYER0_TABLE.Int(index, kPlayerPower); }
int DataCode::getDataPlayer0_PowerUseEnergy(int index) const {
  // PowerUpAnnotation asks for this price on each update with the current power level index and
  // catches the LevelDataError thrown when the row has none. Returning a default instead would
  // make its mark appear or vanish past the last level.
  return DATA_PLAYER0_TABLE.Int(index, kPlayerPowerUseEnergy);
}
int DataCode::getDataPlayer0_PowerStarPoint(int index) const {
  return DATA_PLAYER0_TABLE.Int(index, kPlayerPowerStarPoint);
}
int DataCode::getDataPlayer0_PowerLimitDay(int index) const {
  return DATA_PLAYER0_TABLE.Int(index, kPlayerPowerLimitDay);
}
float DataCode::getDataPlayer0_Range(int index) const {
  // Scaled like the dirt weight: a cell of 2500 is a range of 2.5.
  return DATA_PLAYER0_TABLE.Decimal(index, kPlayerRange) / kThousandths;
}
int DataCode::getDataPlayer0_RangeMoney(int index) const { return DATA_PLAYER0_TABLE.Int(index, kPlayerRangeMoney); }
int DataCode::getDataPlayer0_RangeStarPoint(int index) const {
  return DATA_PLAYER0_TABLE.Int(index, kPlayerRangeStarPoint);
}
int DataCode::getDataPlayer0_RangeLimitDay(int index) const {
  return DATA_PLAYER0_TABLE.Int(index, kPlayerRangeLimitDay);
}
// Not divided, unlike range and weight, so the raw cells of the two tables must not be compared: a
// capacity cell of 10 equals ten patches whose weight cell is 1000.
float DataCode::getDataPlayer0_Capacity(int index) const { return DATA_PLAYER0_TABLE.Decimal(index, kPlayerCapacity); }
int DataCode::getDataPlayer0_CapacityMoney(int index) const {
  return DATA_PLAYER0_TABLE.Int(index, kPlayerCapacityMoney);
}
int DataCode::getDataPlayer0_CapacityStarPoint(int index) const {
  return DATA_PLAYER0_TABLE.Int(index, kPlayerCapacityStarPoint);
}
int DataCode::getDataPlayer0_CapacityLimitDay(int index) const {
  return DATA_PLAYER0_TABLE.Int(index, kPlayerCapacityLimitDay);
}

void DataCode::Describe(engine::Fields<DataCode>& fields) {
  // The strings are the names by which scene data reaches the members, so renaming one cuts off
  // values stored under the old name. The tables are not listed, which leaves the document as the
  // source of their cells.
  fields.Field("SHOW_AD", &DataCode::SHOW_AD)
      .Field("USE_DEBUG", &DataCode::USE_DEBUG)
      .Field("FIRST_MONEY", &DataCode::FIRST_MONEY)
      .Field("SPEED", &DataCode::SPEED)
      .Field("BOOST_RANGE_MULTI", &DataCode::BOOST_RANGE_MULTI)
      .Field("BOOST_SPEED_MULTI", &DataCode::BOOST_SPEED_MULTI)
      .Field("BOOST_CAPACITY_MULTI", &DataCode::BOOST_CAPACITY_MULTI)
      .Field("PRODUCTION_SPEED", &DataCode::PRODUCTION_SPEED)
      .Field("DRONE_TIME", &DataCode::DRONE_TIME)
      .Field("DRONE_STAY_TIME", &DataCode::DRONE_STAY_TIME)
      .Field("IGNORE_DRONE_DAY", &DataCode::IGNORE_DRONE_DAY)
      .Field("BREAK_TIME", &DataCode::BREAK_TIME)
      .Field("FIRST_BREAK_TIME", &DataCode::FIRST_BREAK_TIME)
      .Field("RESET_BREAK_TIME", &DataCode::RESET_BREAK_TIME);
}

void RegisterLevelDataComponents(engine::ComponentRegistry& registry) { registry.Register<DataCode>("DataCode"); }

}  // namespace washday
