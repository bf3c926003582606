#pragma once
// Plays one lap of a level plan as a steady player would: every wrench picked
// up and spent on power as soon as the day allows, every patch washed and
// poured, every mission collected, and the cheapest allowed range or capacity
// level bought while money lasts (no adverts, no boosts). A day that such a
// player cannot finish, or only with too many walks to the dust box, is reported.
#include <string>
#include <vector>

#include "tools/levelgen/level_plan.h"

namespace levelgen {

// Where the steady player stands at the end of one day.
struct DayPace {
  int day = 0;
  int powerLevel = 0;
  int neededPowerLevel = 0;  // for the day's most stubborn dirt
  int energyLeft = 0;
  double tankTrips = 0.0;  // full tanks of the day's dirt at the morning's capacity
  int income = 0;          // dirt and mission money of the day
  int money = 0;           // left after the day's upgrades
  int rangeLevel = 0;
  int capacityLevel = 0;
};

class PacingCheck {
 public:
  explicit PacingCheck(const LevelPlan& plan) : plan_(plan) {}

  // Plays the lap; one message per day that cannot be won, naming the day and why.
  std::vector<std::string> Run();
  const std::vector<DayPace>& pace() const { return pace_; }

 private:
  void PlayDay(const DayRow& day);
  void BuyPower(int dayNumber);
  void BuyUpgrades(int dayNumber);
  void Problem(int dayNumber, const std::string& text);

  const LevelPlan& plan_;
  int energy_ = 0;
  long long money_ = 0;
  int power_ = 0;
  int range_ = 0;
  int capacity_ = 0;
  std::vector<DayPace> pace_;
  std::vector<std::string> problems_;
};

}  // namespace levelgen
