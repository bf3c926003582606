#pragma once
// The balance file as the designer writes it: the settings, one plan per day,
// the dirt kinds, the three upgrade tracks and the money rules. Variants (the
// document's config names) override settings and scale missions and prices.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tools/levelgen/curve.h"

namespace levelgen {

// One day as planned: how much dirt, how stubborn, what the player may buy.
struct DayPlan {
  int day = 0;
  int bushes = 0;                   // dirt patches the day's layout is made for
  int tier = 0;                     // the most stubborn dirt tier of the day
  int power = 0;                    // the highest power level that may be bought by the end of the day
  int energy = 0;                   // energy items placed, at put points 0 … energy - 1
  int mission = 0;                  // clean share in percent that completes the day
  std::vector<int> energyMissions;  // items to collect for energy missions 0, 1, 2
  int option = 0;                   // clean share of the optional client goal; 0 = none
};

// Dirt kinds: tier × size variant; a higher tier needs more power and weighs more.
struct DirtPlan {
  std::vector<std::string> tiers;
  std::vector<std::pair<std::string, double>> variants;  // name and weight of tier 0
  double weightGrowthPerTier = 0.0;
  int tiersPerDay = 1;  // a day mixes its top tier with the tiers just below it
};

// One upgrade row of the upgrade window: its value and price per level, how fast
// its levels unlock (0 for power, which follows the day plans) and its star levels.
struct UpgradeTrack {
  Curve value;
  Curve price;
  double levelsPerDay = 0.0;
  int starEvery = 8;
  int stars = 0;
};

// How dirt turns into money and how the day's rewards compare with it.
struct Economy {
  Curve moneyPerWeight;
  int dropsPerTank = 1;
  int clients = 1;
  int droneCoins = 1;
  double missionShare = 0.0;
  double energyItemShare = 0.0;
  double optionShare = 0.0;
  double droneShare = 0.0;
  int leastReward = 0;
};

class Balance {
 public:
  // Reads and checks a balance file; throws BalanceError naming the bad member.
  static Balance Load(const std::filesystem::path& path);
  static Balance FromJson(const nlohmann::json& json);

  // The config names the file defines.
  std::vector<std::string> VariantNames() const;
  // This balance with a variant's overrides applied.
  Balance ForVariant(const std::string& name) const;

  nlohmann::json settings;  // document setting key → value in natural units
  std::vector<DayPlan> days;
  DirtPlan dirt;
  UpgradeTrack power;  // price in energy
  UpgradeTrack range;
  UpgradeTrack capacity;
  Economy economy;
  int mostTankTrips = 0;
  double missionScale = 1.0;
  double priceScale = 1.0;

 private:
  nlohmann::json variants_;
};

}  // namespace levelgen
