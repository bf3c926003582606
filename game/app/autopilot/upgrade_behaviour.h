#pragma once
// Buys upgrades as a sensible player does: power whenever the energy for it is there
// (every new kind of dirt needs more), and range or capacity, the cheaper first,
// whenever the money allows. It walks to the upgrade station when something it wants
// can be bought, presses the rows in the window, and closes it when done.
#include "game/app/autopilot/autopilot_behaviour.h"
#include "game/app/autopilot/zone_visit.h"

namespace washday {

class UpgradeBehaviour : public AutopilotBehaviour {
 public:
  std::optional<Intent> Next(const AutopilotView& view) override;

  // The row to buy next (0 power, 1 range, 2 capacity), or nothing.
  static std::optional<int> WantedRow(const GameCode& game);

 private:
  std::optional<Intent> InWindow(const AutopilotView& view) const;

  ZoneVisit visit_;
};

}  // namespace washday
