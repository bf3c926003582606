#pragma once
// Plays the tutorial of day number 1 through: walks into the station the current
// step asks for where no other behaviour would go on its own (the upgrade station
// before anything can be bought, the first carry station, the client after the day
// is complete) and, in the last step, out of the client's zone again. A step that
// does not move on within a while (a station the day does not have) is left to the
// player's other business.
#include "game/app/autopilot/autopilot_behaviour.h"
#include "game/app/autopilot/zone_visit.h"

namespace engine {
class Object;
}

namespace washday {

class TutoBehaviour : public AutopilotBehaviour {
 public:
  std::optional<Intent> Next(const AutopilotView& view) override;

  // The object whose zone the current step of the tutorial asks to enter, if any.
  static engine::Object* Target(const AutopilotView& view);

 private:
  static constexpr float GIVE_UP_SECONDS = 30.0f;

  ZoneVisit visit_;
  int step_ = -1;          // the step the walk is for
  float stepSeconds_ = 0;  // how long it has been wanted
};

}  // namespace washday
