#pragma once
// Taking a full tank to a carry station's cart instead of a dust box, when that is
// the shorter errand: the walk to the cart's zone, or the wait there until the cart
// is home again if that takes longer, against the walk to the nearest dust box.
// Once a cart is chosen it is kept until the tank is emptied, so the washer does not
// turn back and forth between two errands that cost about the same; but a cart that
// has not taken the tank well after the errand should have been done (its zone not
// reached, or not noticing the washer) is left for a while, and the tank goes to a box.
#include "game/app/autopilot/autopilot_behaviour.h"
#include "game/app/autopilot/zone_visit.h"

namespace washday {

class CarryCode;
class CarryTriggerCode;

class CartTrip {
 public:
  // The walk to the chosen cart's zone, a wait in it for the cart, or nothing when
  // the tank is not full or no cart beats the dust boxes.
  std::optional<Intent> Next(const AutopilotView& view);

  // Seconds until a cart is back home and waiting, from its phase and place on its
  // track; infinite while it is closed.
  static float SecondsUntilHome(const CarryCode& cart);

 private:
  const CarryTriggerCode* Choose(const AutopilotView& view) const;

  ZoneVisit visit_;
  int chosenSlot_ = -1;    // the cart the washer is taking its tank to
  int patienceSlot_ = -1;  // the cart this tank's patience is counted for
  float patience_ = 0.0f;  // seconds left before that cart is given up
};

}  // namespace washday
