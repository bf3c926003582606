#pragma once
// Presses the buttons that move the game on whenever one shows: a finished advert's
// close button, the error windows, the behind bonus and the lap screen.
#include "game/app/autopilot/autopilot_behaviour.h"

namespace washday {

class MoveOnBehaviour : public AutopilotBehaviour {
 public:
  std::optional<Intent> Next(const AutopilotView& view) override;
};

// Closes the window of a station the autopilot does not use (the boost stations'),
// so that it never stands in the way of the finger.
class CloseUnusedWindowBehaviour : public AutopilotBehaviour {
 public:
  std::optional<Intent> Next(const AutopilotView& view) override;
};

// Presses the next-day button once nothing else is left to do in the day.
class NextDayBehaviour : public AutopilotBehaviour {
 public:
  std::optional<Intent> Next(const AutopilotView& view) override;
};

}  // namespace washday
