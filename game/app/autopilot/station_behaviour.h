#pragma once
// The boost stations, the carts and the reward drone, as the autopilot uses them: it
// walks into a boost station whose boost is off and has not been offered yet today
// (leaving for a while one that the map shows no way to, as boosts are only a bonus),
// presses the window's boost button (the advert that may follow is watched through
// by WatchAdvertBehaviour), takes a full tank to a cart when that is shorter than the
// way to a dust box, and taps the drone once it hovers in place.
#include "game/app/autopilot/autopilot_behaviour.h"
#include "game/app/autopilot/cart_trip.h"
#include "game/app/autopilot/zone_visit.h"

namespace engine {
class Object;
}

namespace washday {

class StationBehaviour : public AutopilotBehaviour {
 public:
  std::optional<Intent> Next(const AutopilotView& view) override;

 private:
  std::optional<Intent> WalkToBoost(const AutopilotView& view);
  // Whether the map shows no way to the station, looked at again every second.
  bool WayShut(const engine::Object& station, const AutopilotView& view);

  ZoneVisit visit_;
  const engine::Object* wayTo_ = nullptr;  // the station the way was looked for
  bool wayShut_ = false;
  float wayAge_ = 0.0f;  // seconds since then
  CartTrip cartTrip_;
};

}  // namespace washday
