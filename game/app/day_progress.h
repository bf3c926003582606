#pragma once
// Counts the days completed during this run from the saved progress: each move to
// the next day advances the day row (and the lap after the last row).
namespace engine {
class World;
}

namespace washday {

class DayProgress {
 public:
  // Reads the progress once it exists; the first reading is where this run started.
  void Observe(const engine::World& world);
  long completed() const { return started_ ? current_ - start_ : 0; }

 private:
  bool started_ = false;
  long start_ = 0;
  long current_ = 0;
};

}  // namespace washday
