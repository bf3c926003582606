#pragma once
// Every number that shapes the game: the day table, the dirt-kind table and the
// player-level table, kept as the level document's text, and the global settings.
// Each getter parses its cell on every call; a bad lookup throws LevelDataError
// (see LevelTable). Sits on the "MainCode" object of the boot scene.
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/core/component.h"
#include "engine/data/component_registry.h"
#include "game/leveldata/fill_result.h"
#include "game/leveldata/level_table.h"
#include "game/leveldata/slots.h"

namespace washday {

class DataCode : public engine::Component {
 public:
  static constexpr int DAY_MAX = 40;
  static constexpr int DAYS_MAX = 40;
  static constexpr int DAYS_TABLE_ROW = 40;
  static constexpr int BUSHS_MAX = 120;
  static constexpr int BUSHS_TABLE_ROW = 8;
  static constexpr int PLAYER0_MAX = 120;
  static constexpr int PLAYER0_TABLE_ROW = 16;
  static constexpr int MONEY_MAX = 999999;
  static constexpr int MACHINE_MAX = 16;
  static constexpr int CARRY_MAX = 8;
  static constexpr int DUST_BOX_MAX = 8;
  static constexpr int BOOST_MAX = 8;
  static constexpr int ENERGY_MAX = 8;
  static constexpr int PARTS_MAX = 8;
  static constexpr int BUSH_MAX = SLOT_COUNT;

  // Global settings: the scene's values (zero unless it sets them) until a document fills them.
  int SHOW_AD = 0;
  int USE_DEBUG = 0;
  int FIRST_MONEY = 0;
  float SPEED = 0.0f;
  float BOOST_RANGE_MULTI = 0.0f;
  float BOOST_SPEED_MULTI = 0.0f;
  float BOOST_CAPACITY_MULTI = 0.0f;
  float PRODUCTION_SPEED = 0.0f;
  float DRONE_TIME = 0.0f;
  float DRONE_STAY_TIME = 0.0f;
  int IGNORE_DRONE_DAY = 0;
  // Filled from the document but read by nothing in the game.
  int BREAK_TIME = 0;
  int FIRST_BREAK_TIME = 0;
  int RESET_BREAK_TIME = 0;

  // The tables, every cell empty until a document fills them.
  LevelTable DATA_DAYS_TABLE;
  LevelTable DATA_BUSHS_TABLE;
  LevelTable DATA_PLAYER0_TABLE;

  DataCode();

  // Copies a parsed level document into the tables and settings, in the
  // document's order; on a failure the copy stops there (what was copied stays)
  // and the error, also logged, names the member.
  FillResult FillFromDocument(const nlohmann::json& document);
  // The same for the document's text as received: every backslash is removed
  // before parsing, so escaped slashes ("30\/12") read as plain ones.
  FillResult FillFromText(std::string_view text);

  // Day table, one row per day of a lap.
  int getDataDays_Index(int index) const;
  int getDataDays_Day(int index) const;
  int getDataDays_PutEnergyList(int index, int param) const;
  int getDataDays_PutPartsList(int index, int param) const;
  int getDataDays_DustboxProduction(int index, int param) const;
  int getDataDays_ClientType(int index) const;
  int getDataDays_MissionBushPercent(int index) const;
  int getDataDays_MissionBushPercentMoney(int index) const;
  int getDataDays_MissionEnergy0(int index) const;
  int getDataDays_MissionEnergy0Num(int index) const;
  int getDataDays_MissionEnergy0Money(int index) const;
  int getDataDays_MissionEnergy1(int index) const;
  int getDataDays_MissionEnergy1Num(int index) const;
  int getDataDays_MissionEnergy1Money(int index) const;
  int getDataDays_MissionEnergy2(int index) const;
  int getDataDays_MissionEnergy2Num(int index) const;
  int getDataDays_MissionEnergy2Money(int index) const;
  int getDataDays_MissionParts(int index) const;
  int getDataDays_MissionPartsNum(int index) const;
  int getDataDays_MissionPartsMoney(int index) const;
  int getDataDays_OptionBushPercent(int index) const;
  int getDataDays_OptionBushPercentMoney(int index) const;
  int getDataDays_DroneMoneyNum(int index, int param) const;

  // Dirt-kind table, one row per kind of dirt patch.
  int getDataBushs_Index(int index) const;
  int getDataBushs_PlayerPower(int index) const;
  // Tank weight of one patch: the cell is in thousandths.
  float getDataBushs_Weight(int index) const;

  // Player-level table, one row per upgrade level.
  int getDataPlayer0_Index(int index) const;
  int getDataPlayer0_Level(int index) const;
  int getDataPlayer0_Power(int index) const;
  int getDataPlayer0_PowerUseEnergy(int index) const;
  int getDataPlayer0_PowerStarPoint(int index) const;
  int getDataPlayer0_PowerLimitDay(int index) const;
  // Washer range in world units: the cell is in thousandths.
  float getDataPlayer0_Range(int index) const;
  int getDataPlayer0_RangeMoney(int index) const;
  int getDataPlayer0_RangeStarPoint(int index) const;
  int getDataPlayer0_RangeLimitDay(int index) const;
  // Tank capacity in weight units, not scaled.
  float getDataPlayer0_Capacity(int index) const;
  int getDataPlayer0_CapacityMoney(int index) const;
  int getDataPlayer0_CapacityStarPoint(int index) const;
  int getDataPlayer0_CapacityLimitDay(int index) const;

  // The settings as scene fields, for construction values set by a scene.
  static void Describe(engine::Fields<DataCode>& fields);
};

// Registers the level-data components with the scene loader.
void RegisterLevelDataComponents(engine::ComponentRegistry& registry);

}  // namespace washday
