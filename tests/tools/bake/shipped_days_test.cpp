// Every one of the 40 shipped days can be won by a player who has the upgrades the
// level plan expects by that day: enough of the day's dirt is washable at that power
// and within reach at that range, each patch fits in that tank, the energy missions
// have their items on the ground, and the lap's money pays for the plan's upgrades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/files.h"
#include "game/cleaning/day_layout_file.h"
#include "game/leveldata/data_code.h"
#include "tools/daygen/daygen.h"
#include "tools/daygen/reachability.h"
#include "tools/levelgen/balance.h"
#include "tools/levelgen/level_plan.h"
#include "tools/levelgen/levelgen.h"

namespace bake::test {
namespace {

using washday::DataCode;

const std::filesystem::path kAssets = WASHDAY_ASSETS_DIR;
constexpr double kReachMargin = 0.5;  // the spray is aimed from a little short of its full range

const DataCode& ShippedDocument() {
  static const DataCode* data = [] {
    auto* d = new DataCode;
    const auto text = engine::ReadTextFile(kAssets / "levels" / "gleamfolk" / "data_v6_def.json");
    if (!text || !d->FillFromText(*text)) ADD_FAILURE() << "the shipped level document does not read";
    return d;
  }();
  return *data;
}

const levelgen::Balance& ShippedBalance() {
  static const levelgen::Balance balance = levelgen::Balance::Load(WASHDAY_SOURCE_DIR "/tools/levelgen/balance.json");
  return balance;
}

// The levels the plan's steady player has while playing each day: power bought with the
// morning's wrenches, range and capacity as they were at the end of the day before.
struct PlannedLevels {
  int power = 0;
  int range = 0;
  int capacity = 0;
};

std::vector<PlannedLevels> LevelsOfEachDay() {
  const levelgen::GeneratedDocument document = levelgen::Levelgen::GenerateVariant(ShippedBalance(), "def");
  std::vector<PlannedLevels> levels;
  PlannedLevels before;
  for (const levelgen::DayPace& pace : document.pace) {
    levels.push_back({pace.powerLevel, before.range, before.capacity});
    before = {pace.powerLevel, pace.rangeLevel, pace.capacityLevel};
  }
  return levels;
}

std::vector<washday::DayLayoutRecord> Patches(int row) {
  const auto bytes = engine::ReadBinaryFile(kAssets / "resources" / washday::DayLayoutFile::FileName(row));
  if (!bytes) return {};
  auto records = washday::DayLayoutFile::Decode(*bytes);
  if (!records) return {};
  std::erase_if(*records, [](const washday::DayLayoutRecord& record) { return record.patch.empty(); });
  return *records;
}

// The items an energy or parts mission can be met with: one at each put point the day fills.
int ItemsPut(const DataCode& data, int row, bool parts) {
  int items = 0;
  for (int point = 0; point < 8; ++point) {
    const int put = parts ? data.getDataDays_PutPartsList(row, point) : data.getDataDays_PutEnergyList(row, point);
    items += put == 0 ? 1 : 0;
  }
  return items;
}

class ShippedDays : public ::testing::Test {
 protected:
  const DataCode& data = ShippedDocument();
  const std::vector<PlannedLevels> levels = LevelsOfEachDay();
  const daygen::Catalogues catalogues = daygen::Daygen::LoadCatalogues(kAssets);
};

TEST_F(ShippedDays, EachDaysDirtMissionIsWashableAndWithinReachWithThePlannedUpgrades) {
  ASSERT_EQ(levels.size(), 40u);
  for (int row = 0; row < 40; ++row) {
    const int day = data.getDataDays_Day(row);
    SCOPED_TRACE("day " + std::to_string(day));
    const PlannedLevels& at = levels[static_cast<size_t>(row)];
    const int power = data.getDataPlayer0_Power(at.power);
    const double reach = data.getDataPlayer0_Range(at.range) - kReachMargin;
    const float tank = data.getDataPlayer0_Capacity(at.capacity);
    const daygen::DayDescription description =
        daygen::DayDescription::Load(kAssets / "days" / ("day" + std::to_string(day) + ".json"));
    const daygen::Reachability walk(description, catalogues.props, *catalogues.places.Find(description.place),
                                    catalogues.start);
    const std::vector<washday::DayLayoutRecord> patches = Patches(row);
    ASSERT_FALSE(patches.empty());
    int washable = 0;
    for (const washday::DayLayoutRecord& patch : patches) {
      const int kind = patch.patch.type;
      EXPECT_LE(data.getDataBushs_Weight(kind), tank) << "a patch of kind " << kind << " never fits in the tank";
      const glm::dvec3& p = patch.patch.position;
      if (power >= data.getDataBushs_PlayerPower(kind) && walk.Reaches({p.x, p.z}, reach)) ++washable;
    }
    const double share = 100.0 * washable / static_cast<double>(patches.size());
    EXPECT_GE(share, data.getDataDays_MissionBushPercent(row)) << washable << " of " << patches.size() << " patches";
  }
}

TEST_F(ShippedDays, EachEnergyAndPartsMissionHasItsItemsOnTheGround) {
  for (int row = 0; row < 40; ++row) {
    SCOPED_TRACE("day " + std::to_string(data.getDataDays_Day(row)));
    const int energy = ItemsPut(data, row, false);
    const int parts = ItemsPut(data, row, true);
    const std::array<std::pair<int, int>, 3> energyMissions = {
        std::pair{data.getDataDays_MissionEnergy0(row), data.getDataDays_MissionEnergy0Num(row)},
        {data.getDataDays_MissionEnergy1(row), data.getDataDays_MissionEnergy1Num(row)},
        {data.getDataDays_MissionEnergy2(row), data.getDataDays_MissionEnergy2Num(row)}};
    for (const auto& [kind, target] : energyMissions) {
      if (kind != -1) {
        EXPECT_LE(target, energy) << "energy mission of kind " << kind;
      }
    }
    if (data.getDataDays_MissionParts(row) != -1) {
      EXPECT_LE(data.getDataDays_MissionPartsNum(row), parts);
    }
  }
}

// The money of a day from its shipped dirt: every patch poured, a drop paying the day's
// drop money × 1.2 for each drop weight, and every mission collected.
double DayIncome(const DataCode& data, int row) {
  double weight = 0.0;
  for (const washday::DayLayoutRecord& patch : Patches(row)) weight += data.getDataBushs_Weight(patch.patch.type);
  const int dropMoney = data.getDataDays_DustboxProduction(row, 0);
  const int dropWeight = data.getDataDays_DustboxProduction(row, 1);
  double income = std::floor(weight / dropWeight) * levelgen::LevelPlan::PaidPerDrop(dropMoney);
  income += data.getDataDays_MissionBushPercentMoney(row) + data.getDataDays_MissionEnergy0Money(row) +
            data.getDataDays_MissionEnergy1Money(row) + data.getDataDays_MissionEnergy2Money(row);
  return income;
}

// The money spent between two sets of levels on range and capacity (power costs energy).
long long UpgradeCost(const DataCode& data, const PlannedLevels& from, const PlannedLevels& to) {
  long long cost = 0;
  for (int level = from.range; level < to.range; ++level) cost += data.getDataPlayer0_RangeMoney(level);
  for (int level = from.capacity; level < to.capacity; ++level) cost += data.getDataPlayer0_CapacityMoney(level);
  return cost;
}

TEST_F(ShippedDays, TheShippedDirtPaysForTheUpgradesThePlanBuysDayByDay) {
  double money = data.FIRST_MONEY;
  for (int row = 0; row < 40; ++row) {
    SCOPED_TRACE("day " + std::to_string(data.getDataDays_Day(row)));
    money += DayIncome(data, row);
    const PlannedLevels& now = levels[static_cast<size_t>(row)];
    const PlannedLevels next = row + 1 < 40 ? levels[static_cast<size_t>(row) + 1] : now;
    money -= static_cast<double>(UpgradeCost(data, now, next));
    EXPECT_GE(money, 0.0) << "the plan buys more than the day's dirt and missions pay";
  }
}

}  // namespace
}  // namespace bake::test
