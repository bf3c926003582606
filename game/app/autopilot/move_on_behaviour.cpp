/*
 * These three behaviours keep no state: each looks its button up afresh on every call and taps it
 * where it is found, or returns nothing so that another can act.
 */
#include "game/app/autopilot/move_on_behaviour.h"

#include "game/app/autopilot/button_finder.h"
#include "game/core/game_code.h"

namespace washday {

std::optional<Intent> MoveOnBehaviour::Next(const AutopilotView& view) {
  const auto press = FindButtonToPress(view.world, view.ui);
  if (!press) return std::nullopt;
  return Intent::TapAt(press->point);
}

std::optional<Intent> CloseUnusedWindowBehaviour::Next(const AutopilotView& view) {
  if (!view.game || !view.game->window_boost) return std::nullopt;
  const auto point = FindBoundButton(view.world, view.ui, "PushedButtonBoostClose");
  if (!point) return std::nullopt;  // still opening, or covered: walking on closes it too
  return Intent::TapAt(*point);
}

std::optional<Intent> NextDayBehaviour::Next(const AutopilotView& view) {
  // The button being found is the only condition; neither the game state nor open windows are
  // looked at.
  const auto point = FindBoundButton(view.world, view.ui, "PushedButtonNextDay");
  if (!point) return std::nullopt;
  return Intent::TapAt(*point);
}

}  // namespace washday
