#pragma once
// Places the washer tried to walk to and could not reach (dirt or a prop in the way):
// the behaviours skip them for a while and choose another goal, so a blocked path
// never holds the autopilot.
#include <glm/vec3.hpp>
#include <vector>

namespace washday {

class BlockedGoals {
 public:
  // Skips goals near point for the next seconds.
  void Block(const glm::vec3& point, float seconds);
  bool IsBlocked(const glm::vec3& point) const;
  // Lets time pass; blocks run out.
  void Advance(float seconds);

 private:
  struct Entry {
    glm::vec3 point;
    float secondsLeft;
  };
  std::vector<Entry> blocks_;
};

}  // namespace washday
