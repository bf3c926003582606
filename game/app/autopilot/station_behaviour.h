#pragma once
// The boost stations, the carts and the reward drone, as the autopilot uses them: it
// walks into a boost station whose boost is off and has not been offered yet today,
// presses the window's boost button (the advert that may follow is watched through
// by WatchAdvertBehaviour), takes a full tank to a cart when that is shorter than the
// way to a dust box, and taps the drone once it hovers in place.
#include "game/app/autopilot/autopilot_behaviour.h"
#include "game/app/autopilot/cart_trip.h"
#include "game/app/autopilot/zone_visit.h"

namespace washday {

class StationBehaviour : public AutopilotBehaviour {
 public:
  std::optional<Intent> Next(const AutopilotView& view) override;

 private:
  std::optional<Intent> WalkToBoost(const AutopilotView& view);

  ZoneVisit visit_;
  CartTrip cartTrip_;
};

}  // namespace washday
