/*
 * Derives the player-level, dirt-kind and day tables of one plan from its balance, all inside the
 * constructor. The balance is checked first, because later steps use its days and caps as indexes.
 * Levels and kinds are built before the days, since a day's drop weight comes from the level table
 * and its dirt weight from the kind table. The day's rewards are then shares of the income its
 * dirt is expected to bring.
 */
#include "tools/levelgen/level_plan.h"

#include <algorithm>
#include <cmath>

#include "game/leveldata/data_code.h"
#include "tools/levelgen/balance_error.h"

namespace levelgen {
namespace {

using washday::DataCode;

// Rewards are shown to the player, so they are kept to two significant digits.
int NiceReward(double value, int least) {
  return static_cast<int>(RoundSignificant(std::max<double>(value, least), 2));
}

int Price(const Curve& curve, int level, double scale) {
  return static_cast<int>(std::clamp<long long>(curve.Whole(level, scale), 1, DataCode::MONEY_MAX));
}

// With starEvery 10 and stars 3, levels 10, 20 and 30 carry a star; level 40 does not, since 40 /
// 10 exceeds 3.
bool IsStar(int level, const UpgradeTrack& track) {
  return level > 0 && level % track.starEvery == 0 && level / track.starEvery <= track.stars;
}

void Expect(bool holds, const std::string& problem) {
  if (!holds) throw BalanceError(problem);
}

void CheckDayPlan(const DayPlan& plan, int row, const DirtPlan& dirt) {
  const std::string day = "day " + std::to_string(plan.day) + " (row " + std::to_string(row) + "): ";
  Expect(plan.day == row + 1, day + "days are numbered 1 to 40 in order");
  Expect(plan.bushes >= 1 && plan.bushes <= DataCode::BUSH_MAX, day + "bushes must lie in 1 to 4096");
  Expect(plan.tier >= 0 && plan.tier < static_cast<int>(dirt.tiers.size()), day + "tier names no dirt tier");
  // The cap can later serve as an index into the level table, so it must stay below the table's
  // size.
  Expect(plan.power >= 0 && plan.power < DataCode::PLAYER0_MAX, day + "power names no player level");
  Expect(plan.energy >= 0 && plan.energy <= DataCode::ENERGY_MAX, day + "energy must lie in 0 to 8");
  Expect(plan.mission >= 1 && plan.mission <= 100, day + "mission must lie in 1 to 100");
  Expect(plan.option == 0 || (plan.option > plan.mission && plan.option <= 100),
         day + "option must be 0 or lie above mission and at most 100");
  // DayRow::energyMoney has three slots and PlanDay fills one per mission, so this limit keeps its
  // writes inside the array.
  Expect(plan.energyMissions.size() <= 3, day + "a day has at most three energy missions");
  for (int items : plan.energyMissions) {
    Expect(items >= 1 && items <= plan.energy, day + "an energy mission needs 1 to energy items, as many as lie out");
  }
}

}  // namespace

LevelPlan::LevelPlan(const Balance& balance) : balance_(balance) {
  Expect(static_cast<int>(balance_.days.size()) == DataCode::DAYS_MAX, "the balance must plan exactly 40 days");
  for (size_t row = 0; row < balance_.days.size(); ++row) {
    CheckDayPlan(balance_.days[row], static_cast<int>(row), balance_.dirt);
    // LimitDay and TierPowerLevel stop at the first day that qualifies; with caps that never fall,
    // that answer holds for the later days too.
    Expect(row == 0 || balance_.days[row].power >= balance_.days[row - 1].power,
           "day " + std::to_string(balance_.days[row].day) + ": the power level cap must not fall");
  }
  PlanLevels();
  PlanKinds();
  PlanDays();
}

// Takes the power cap of the first day whose tier reaches this one. Beyond the planned tiers the
// level keeps climbing: with a last cap of 30 and a top tier of 7, tier 9 gets 30 + 9 - 7 = 32.
int LevelPlan::TierPowerLevel(int tier) const {
  if (tier == 0) return 0;
  for (const DayPlan& plan : balance_.days) {
    if (plan.tier >= tier) return plan.power;
  }
  // Tiers no day plans for stay out of reach: each needs one level more than the last day allows.
  const int topTier =
      std::max_element(balance_.days.begin(), balance_.days.end(), [](const DayPlan& a, const DayPlan& b) {
        return a.tier < b.tier;
      })->tier;
  return balance_.days.back().power + tier - topTier;
}

int LevelPlan::PaidPerDrop(int dropMoney) { return static_cast<int>(static_cast<float>(dropMoney) * 1.2f); }

void LevelPlan::PlanLevels() {
  const Balance& b = balance_;
  for (int level = 0; level < DataCode::PLAYER0_MAX; ++level) {
    LevelRow row;
    row.level = level;
    row.power = static_cast<int>(b.power.value.Whole(level));
    // Power is paid in energy, so its price takes neither priceScale nor the money clamp in Price.
    row.powerPrice = static_cast<int>(b.power.price.Whole(level));
    row.powerStar = IsStar(level, b.power);
    row.powerLimitDay = LimitDay(level, b.power);
    row.rangeThousandths = static_cast<int>(std::llround(b.range.value.At(level) * 1000.0));
    row.rangePrice = Price(b.range.price, level, b.priceScale);
    row.rangeStar = IsStar(level, b.range);
    row.rangeLimitDay = LimitDay(level, b.range);
    row.capacity = static_cast<int>(b.capacity.value.Whole(level));
    row.capacityPrice = Price(b.capacity.price, level, b.priceScale);
    row.capacityStar = IsStar(level, b.capacity);
    row.capacityLimitDay = LimitDay(level, b.capacity);
    levels_.push_back(row);
  }
}

void LevelPlan::PlanKinds() {
  const DirtPlan& dirt = balance_.dirt;
  const int variants = static_cast<int>(dirt.variants.size());
  for (int kind = 0; kind < DataCode::BUSHS_MAX; ++kind) {
    DirtKind row;
    // Kinds run through all variants of a tier before the next tier starts: with 3 variants, kind
    // 7 is tier 2, variant 1.
    row.tier = kind / variants;
    const auto& [size, weight] = dirt.variants[kind % variants];
    const bool planned = row.tier < static_cast<int>(dirt.tiers.size());
    row.name = planned ? dirt.tiers[row.tier] + "_" + size : "spare_" + std::to_string(kind);
    row.power = static_cast<int>(balance_.power.value.Whole(TierPowerLevel(row.tier)));
    row.weightThousandths =
        static_cast<int>(std::llround(1000.0 * weight * (1.0 + dirt.weightGrowthPerTier * row.tier)));
    kinds_.push_back(row);
  }
}

void LevelPlan::PlanDays() {
  for (const DayPlan& plan : balance_.days) days_.push_back(PlanDay(plan));
}

DayRow LevelPlan::PlanDay(const DayPlan& plan) const {
  const Economy& economy = balance_.economy;
  DayRow row;
  row.plan = plan;
  // A mission of 1 at scale 0.4 rounds to 0 and is raised to 1, while an option of 0 stays 0 and
  // means none.
  row.mission = std::max(1, static_cast<int>(std::lround(plan.mission * balance_.missionScale)));
  row.option = plan.option == 0 ? 0 : static_cast<int>(std::lround(plan.option * balance_.missionScale));
  // A full tank at the day's capacity cap pours into about dropsPerTank drops.
  const int tank = levels_[LevelCapOn(plan.day, balance_.capacity)].capacity;
  row.dropWeight = std::max(1, static_cast<int>(std::lround(static_cast<double>(tank) / economy.dropsPerTank)));
  const double moneyPerWeight = economy.moneyPerWeight.At(plan.day - 1);
  // Dividing by 1.2 undoes the factor in PaidPerDrop, and rounding up counters its truncation: 2.5
  // per weight at drop weight 3 asks for 7.5, 7.5 / 1.2 = 6.25 becomes 7, and a drop then pays 8.
  row.dropMoney = static_cast<int>(std::ceil(moneyPerWeight * row.dropWeight / 1.2));
  row.clientType = (plan.day - 1) % economy.clients;
  row.dirtWeight = plan.bushes * AverageWeight(plan.tier);
  row.dirtIncome = row.dirtWeight / row.dropWeight * PaidPerDrop(row.dropMoney);
  row.missionMoney = NiceReward(economy.missionShare * row.dirtIncome, economy.leastReward);
  for (size_t k = 0; k < plan.energyMissions.size(); ++k) {
    row.energyMoney[k] =
        NiceReward(economy.energyItemShare * row.dirtIncome * plan.energyMissions[k], economy.leastReward);
  }
  row.optionMoney = row.option == 0 ? 0 : NiceReward(economy.optionShare * row.dirtIncome, economy.leastReward);
  row.droneCoins = economy.droneCoins;
  row.droneCoinMoney = NiceReward(economy.droneShare * row.dirtIncome / economy.droneCoins, 1);
  return row;
}

// Finds the first day on which the level after this one may be bought. At 2.5 levels per day the
// caps are 2 on day 1 and 5 on day 2, so level 4 opens on day 2.
int LevelPlan::LimitDay(int level, const UpgradeTrack& track) const {
  for (int day = 1; day <= DataCode::DAY_MAX; ++day) {
    if (LevelCapOn(day, track) > level) return day;
  }
  return DataCode::DAY_MAX + 1;  // never within a lap
}

int LevelPlan::LevelCapOn(int day, const UpgradeTrack& track) const {
  if (track.levelsPerDay <= 0.0) return balance_.days[day - 1].power;
  return std::min(DataCode::PLAYER0_MAX - 1, static_cast<int>(std::floor(track.levelsPerDay * day)));
}

// Plain mean over the kinds in the last tiersPerDay tiers up to topTier, starting no lower than 0:
// topTier 5 with tiersPerDay 3 takes tiers 3 to 5. It reads kinds_, so PlanKinds must have run.
double LevelPlan::AverageWeight(int topTier) const {
  const int lowest = std::max(0, topTier - balance_.dirt.tiersPerDay + 1);
  double sum = 0.0;
  int count = 0;
  for (const DirtKind& kind : kinds_) {
    if (kind.tier < lowest || kind.tier > topTier) continue;
    sum += kind.weightThousandths / 1000.0;
    ++count;
  }
  return sum / count;
}

}  // namespace levelgen
