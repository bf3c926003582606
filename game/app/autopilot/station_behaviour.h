#pragma once
// The boost stations, the carts and the reward drone, as the autopilot uses them: it
// walks into a boost station whose boost is off and has not been offered yet today
// (one it once failed to reach is left until the washer's power grows, as only dirt
// too strong to wash may have opened since: boosts are a bonus, and dirt it cannot wash
// would hold it off for good while the day's washing waits), presses the window's boost button (the advert that may
// follow is watched through by WatchAdvertBehaviour), takes a full tank to a cart when that is shorter than the way to
// a dust box, and taps the drone once it hovers in place.
#include <array>

#include "game/app/autopilot/autopilot_behaviour.h"
#include "game/app/autopilot/cart_trip.h"
#include "game/app/autopilot/zone_visit.h"
#include "game/core/game_code.h"

namespace washday {

class StationBehaviour : public AutopilotBehaviour {
 public:
  std::optional<Intent> Next(const AutopilotView& view) override;

 private:
  std::optional<Intent> WalkToBoost(const AutopilotView& view);
  // Forgets the stations given up on when a new day begins.
  void StartOfDay(const GameCode& game);

  ZoneVisit visit_;
  int dayKey_ = -1;
  // Per boost slot, the power level at which the washer failed to reach it, or -1.
  std::array<int, GameCode::STATION_MAX> givenUpAtPower_{};
  CartTrip cartTrip_;
};

}  // namespace washday
