#pragma once
// The washer's day: picks up drops and wrenches lying near, washes the nearest dirt it
// can (first the dirt on its way to the nearest dust box, so that a full tank is never
// shut off from every box), pours the tank into that box when it is full, when half
// full with dirt still on the way, when nothing washable is left, or when the patch it
// stands at stays unwashed (the tank has no room for its weight), and fetches every
// wrench of the day wherever it lies. Once the day's missions
// are met it washes on only to reach the optional goal, when the dirt left allows it.
#include "game/app/autopilot/autopilot_behaviour.h"
#include "game/app/autopilot/zone_visit.h"

namespace washday {

class WashingBehaviour : public AutopilotBehaviour {
 public:
  std::optional<Intent> Next(const AutopilotView& view) override;

 private:
  // Notices washable patches that stay unwashed with the washer beside them.
  void WatchTarget(const glm::vec3& target, int washableCount, const AutopilotView& view);
  // Finds now and then where the way to the nearest dust box first crosses washable dirt.
  void WatchWayTo(const std::optional<glm::vec3>& box, const AutopilotView& view);

  ZoneVisit boxVisit_;
  bool pouring_ = false;                // heading for a dust box until the tank is empty
  int washableCount_ = -1;              // washable patches when the washer last got one
  float secondsWithoutWash_ = 0.0f;     // beside washable dirt since then
  std::optional<glm::vec3> dirtOnWay_;  // where the way to the nearest dust box first crosses washable dirt
  float wayAge_ = 0.0f;                 // seconds since the way was looked at
};

}  // namespace washday
