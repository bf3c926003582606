/*
 * Plays the days in order, carrying energy, money and the three levels from one day to the next.
 * Within a day, energy is collected and power bought before the dirt is checked, while income and
 * the range and capacity purchases come afterwards, so those upgrades first help on the following
 * day. A problem is recorded without stopping the lap, and later days are played as if the day had
 * been won.
 */
#include "tools/levelgen/pacing_check.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "game/leveldata/data_code.h"

namespace levelgen {
namespace {

using washday::DataCode;

constexpr int kLastLevel = DataCode::PLAYER0_MAX - 1;

int HeaviestWeight(const LevelPlan& plan, int topTier) {
  int heaviest = 0;
  for (const DirtKind& kind : plan.kinds()) {
    if (kind.tier <= topTier) heaviest = std::max(heaviest, kind.weightThousandths);
  }
  return heaviest;
}

}  // namespace

std::vector<std::string> PacingCheck::Run() {
  energy_ = 0;
  money_ = plan_.balance().settings.value("first_money", 0);
  power_ = range_ = capacity_ = 0;
  pace_.clear();
  problems_.clear();
  for (const DayRow& day : plan_.days()) PlayDay(day);
  return problems_;
}

void PacingCheck::PlayDay(const DayRow& day) {
  const int number = day.plan.day;
  const std::vector<LevelRow>& levels = plan_.levels();
  energy_ += day.plan.energy;
  BuyPower(number);
  const int needed = plan_.TierPowerLevel(day.plan.tier);
  if (power_ < needed) {
    Problem(number, "its dirt needs power level " + std::to_string(needed) + ", but collecting every wrench reaches " +
                        std::to_string(power_));
  }
  const int tank = levels[capacity_].capacity;
  // The tank is in whole units and the weights in thousandths, so a tank of 12 compares as 12000.
  if (HeaviestWeight(plan_, day.plan.tier) > tank * 1000)
    Problem(number, "a dirt patch weighs more than the tank holds");
  const double trips = day.dirtWeight / tank;
  if (trips > plan_.balance().mostTankTrips) {
    std::ostringstream text;
    text << "its dirt fills the tank " << std::lround(trips) << " times, more than " << plan_.balance().mostTankTrips;
    Problem(number, text.str());
  }
  // Option and drone rewards are left out, so the lap has to work without them.
  long long income = std::llround(day.dirtIncome) + day.missionMoney;
  for (int money : day.energyMoney) income += money;
  money_ = std::min<long long>(money_ + income, DataCode::MONEY_MAX);
  BuyUpgrades(number);
  pace_.push_back(
      {number, power_, needed, energy_, trips, static_cast<int>(income), static_cast<int>(money_), range_, capacity_});
}

// A level's row holds the price and opening day of the step to the next level. With 5 energy, open
// levels and prices 2, 2 and 3, two levels are bought and 1 energy is carried over.
void PacingCheck::BuyPower(int dayNumber) {
  const std::vector<LevelRow>& levels = plan_.levels();
  while (power_ < kLastLevel && levels[power_].powerLimitDay <= dayNumber && energy_ >= levels[power_].powerPrice) {
    energy_ -= levels[power_].powerPrice;
    ++power_;
  }
}

void PacingCheck::BuyUpgrades(int dayNumber) {
  const std::vector<LevelRow>& levels = plan_.levels();
  auto rangeOpen = [&] { return range_ < kLastLevel && levels[range_].rangeLimitDay <= dayNumber; };
  auto capacityOpen = [&] { return capacity_ < kLastLevel && levels[capacity_].capacityLimitDay <= dayNumber; };
  for (;;) {
    // A closed track is priced one above MONEY_MAX, which money_ cannot reach after the cap in
    // PlayDay, so the loop ends once both are closed.
    const long long rangePrice = rangeOpen() ? levels[range_].rangePrice : DataCode::MONEY_MAX + 1LL;
    const long long capacityPrice = capacityOpen() ? levels[capacity_].capacityPrice : DataCode::MONEY_MAX + 1LL;
    const long long cheapest = std::min(rangePrice, capacityPrice);
    if (cheapest > money_) return;
    money_ -= cheapest;
    // On equal prices capacity is bought first.
    ++(cheapest == capacityPrice ? capacity_ : range_);
  }
}

void PacingCheck::Problem(int dayNumber, const std::string& text) {
  problems_.push_back("day " + std::to_string(dayNumber) + " cannot be won: " + text);
}

}  // namespace levelgen
