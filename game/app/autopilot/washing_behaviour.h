#pragma once
// The washer's day: picks up drops and wrenches lying near, washes the nearest dirt it
// can, pours the tank into the nearest dust box when it is full, when nothing washable
// is left, or when the patch it stands at stays unwashed (the tank has no room for its
// weight), and fetches every wrench of the day wherever it lies. Once the day's missions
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

  ZoneVisit boxVisit_;
  bool pouring_ = false;             // heading for a dust box until the tank is empty
  int washableCount_ = -1;           // washable patches when the washer last got one
  float secondsWithoutWash_ = 0.0f;  // beside washable dirt since then
};

}  // namespace washday
