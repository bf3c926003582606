#pragma once
// Collects the day's met missions at the client, and the optional goal once it is
// reached: walks to the client when something waits there, presses every row that
// can be collected, and closes the window when done. The optional goal is tried at
// most twice a day, since without an advert ready its button does nothing.
#include "game/app/autopilot/autopilot_behaviour.h"
#include "game/app/autopilot/zone_visit.h"

namespace washday {

class ClientBehaviour : public AutopilotBehaviour {
 public:
  std::optional<Intent> Next(const AutopilotView& view) override;

  // Whether the optional goal is reached and not yet collected.
  static bool OptionWaiting(GameCode& game);

 private:
  std::optional<Intent> InWindow(const AutopilotView& view);
  bool WantsVisit(GameCode& game) const;
  void StartOfDay(const GameCode& game);

  ZoneVisit visit_;
  int optionTries_ = 0;
  int dayKey_ = -1;  // the day the tries count for
};

}  // namespace washday
