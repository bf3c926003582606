#pragma once
// Watches a rewarded advert through: while one is on screen the washer stands still,
// as a player's finger is on the advert and not on the yard. Walking on under it
// would leave the station that offered the reward, whose window then closes and the
// reward is lost. The finished advert's close button is pressed by MoveOnBehaviour,
// which is asked first.
#include "game/app/autopilot/autopilot_behaviour.h"

namespace washday {

class WatchAdvertBehaviour : public AutopilotBehaviour {
 public:
  std::optional<Intent> Next(const AutopilotView& view) override;
};

}  // namespace washday
