#pragma once
// Every number of one level document, worked out from a balance: the 120 player
// levels, the 120 dirt kinds and the 40 days with their rewards. The document
// writer prints it and the pacing check plays it, so both see the same numbers.
#include <array>
#include <string>
#include <vector>

#include "tools/levelgen/balance.h"

namespace levelgen {

// One row of the player-level table.
struct LevelRow {
  int level = 0;
  int power = 0;
  int powerPrice = 0;  // energy
  bool powerStar = false;
  int powerLimitDay = 0;
  int rangeThousandths = 0;
  int rangePrice = 0;
  bool rangeStar = false;
  int rangeLimitDay = 0;
  int capacity = 0;
  int capacityPrice = 0;
  bool capacityStar = false;
  int capacityLimitDay = 0;
};

// One row of the dirt-kind table.
struct DirtKind {
  std::string name;
  int tier = 0;
  int power = 0;
  int weightThousandths = 0;
};

// One row of the day table, with the estimates its rewards are drawn from.
struct DayRow {
  DayPlan plan;
  int mission = 0;  // after the variant's scale
  int option = 0;
  int dropMoney = 0;
  int dropWeight = 0;
  int clientType = 0;
  int missionMoney = 0;
  std::array<int, 3> energyMoney{};
  int optionMoney = 0;
  int droneCoinMoney = 0;
  int droneCoins = 0;
  double dirtWeight = 0.0;  // expected mud of the whole day
  double dirtIncome = 0.0;  // expected money from pouring all of it
};

class LevelPlan {
 public:
  // Works out every table; throws BalanceError when the balance does not fit the tables.
  explicit LevelPlan(const Balance& balance);

  const std::vector<LevelRow>& levels() const { return levels_; }
  const std::vector<DirtKind>& kinds() const { return kinds_; }
  const std::vector<DayRow>& days() const { return days_; }
  const Balance& balance() const { return balance_; }
  // The power level from which a tier's dirt can be washed.
  int TierPowerLevel(int tier) const;
  // The money one drop pays: the day's drop money × 1.2, truncated as the game does.
  static int PaidPerDrop(int dropMoney);

 private:
  void PlanLevels();
  void PlanKinds();
  void PlanDays();
  DayRow PlanDay(const DayPlan& plan) const;
  int LimitDay(int level, const UpgradeTrack& track) const;
  int LevelCapOn(int day, const UpgradeTrack& track) const;
  double AverageWeight(int topTier) const;

  Balance balance_;
  std::vector<LevelRow> levels_;
  std::vector<DirtKind> kinds_;
  std::vector<DayRow> days_;
};

}  // namespace levelgen
