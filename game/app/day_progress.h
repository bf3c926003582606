#pragma once
// Follows the days of this run from the saved progress: each move to the next day
// advances the day row (and the lap after the last row). For every day completed it
// keeps how long the day took in simulated seconds, from entering it to meeting its
// missions, the money, energy and upgrade levels when it was left, and its dirt patches.
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace washday {

struct DayRecord {
  int day = 0;               // the day shown to the player
  double sim_seconds = 0.0;  // from entering the day to its completion
  int money = 0;
  int energy = 0;
  int power = 0;  // upgrade level indexes
  int range = 0;
  int capacity = 0;
  int patches = 0;  // dirt patches the day began with
};

class DayProgress {
 public:
  // Reads the progress once it exists; the first reading is where this run started.
  void Observe(const engine::World& world);
  long completed() const { return started_ ? current_ - start_ : 0; }
  const std::vector<DayRecord>& days() const { return days_; }
  // The days as the report lists them.
  nlohmann::json DaysJson() const;

 private:
  bool started_ = false;
  long start_ = 0;
  long current_ = 0;
  int shownDay_ = 0;           // of the day at current_
  int patches_ = 0;            // of the day at current_
  double enteredAt_ = -1.0;    // simulated time the day at current_ was first seen in play
  double completedAt_ = -1.0;  // and when its missions were met
  std::vector<DayRecord> days_;
};

}  // namespace washday
