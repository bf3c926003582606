#pragma once
// Walking into a station's trigger zone so that it reacts. A zone reacts when the
// washer enters it, so a washer already standing in it when it is wanted (a tank
// that filled up beside the dust box, money that arrived at the upgrade station)
// first steps out and comes back in.
#include <glm/vec3.hpp>

namespace washday {

class BlockedGoals;

class ZoneVisit {
 public:
  // Where to walk now to enter the zone of the given radius around centre.
  glm::vec3 Goal(const glm::vec3& centre, const glm::vec3& player, float radius, float dt, const BlockedGoals& blocked);

 private:
  // How far from the centre the washer is surely out of a zone of that radius.
  static float OutsideFrom(float radius);
  glm::vec3 ExitPoint(const glm::vec3& centre, const glm::vec3& player, float radius,
                      const BlockedGoals& blocked) const;

  bool leaving_ = false;
  float secondsInside_ = 0.0f;
};

}  // namespace washday
