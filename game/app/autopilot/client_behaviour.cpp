/*
 * Each call does one thing: it taps a button in the open client window, or walks toward the
 * trigger under the Client object when something can be collected. The day's try count is reset
 * before either path, so both read a count that belongs to the day shown. In the window the
 * ordinary rows come first, then the optional one, then the close button.
 */
#include "game/app/autopilot/client_behaviour.h"

#include "engine/core/world.h"
#include "game/app/autopilot/blocked_goals.h"
#include "game/app/autopilot/button_finder.h"
#include "game/core/day_missions.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"

namespace washday {
namespace {

constexpr float kZoneRadius = 2.0f;
constexpr int kOptionTries = 2;

}  // namespace

bool ClientBehaviour::OptionWaiting(GameCode& game) {
  MainCode& m = *game.mainCode;
  const auto missions = DayMissions(m, *m.dataCode, game.CheckFinishPercent());
  const auto& option = missions[MISSION_OPTION];
  // The entry may be empty, so it is tested before anything in it is read.
  return option && *option->collected == 0 && option->Met();
}

void ClientBehaviour::StartOfDay(const GameCode& game) {
  const int key = game.ShownDay();
  if (key == dayKey_) return;
  dayKey_ = key;
  optionTries_ = 0;
}

bool ClientBehaviour::WantsVisit(GameCode& game) const {
  // Once both option tries are spent, only a result above zero from CheckComplete brings the
  // washer back that day.
  return game.CheckComplete(1) > 0 || (optionTries_ < kOptionTries && OptionWaiting(game));
}

std::optional<Intent> ClientBehaviour::Next(const AutopilotView& view) {
  if (!view.game || !view.game->mainCode || view.game->state != GameCode::STATE_PLAY) return std::nullopt;
  StartOfDay(*view.game);
  if (view.game->window_client) return InWindow(view);
  if (!WantsVisit(*view.game)) return std::nullopt;
  engine::Object* zone = view.world.Find("Client");
  if (zone) zone = zone->FindChild("Trigger");
  if (!zone) return std::nullopt;
  const glm::vec3 goal = visit_.Goal(zone->transform().position(), view.player, kZoneRadius, view.dt, view.blocked);
  if (view.blocked.IsBlocked(goal)) return std::nullopt;  // tried lately and not reached
  return Intent::WalkTo(goal);
}

std::optional<Intent> ClientBehaviour::InWindow(const AutopilotView& view) {
  for (int row = 0; row < MISSION_OPTION; ++row) {
    if (const auto point = FindBoundButton(view.world, view.ui, "PushedButtonClient", row))
      return Intent::TapAt(*point);
  }
  if (optionTries_ < kOptionTries) {
    if (const auto point = FindBoundButton(view.world, view.ui, "PushedButtonClient", MISSION_OPTION)) {
      // Counted when the tap is asked for, not when a reward arrives, so a button that does
      // nothing cannot keep the close button from being reached.
      ++optionTries_;
      return Intent::TapAt(*point);
    }
  }
  if (const auto point = FindBoundButton(view.world, view.ui, "PushedButtonClientClose")) return Intent::TapAt(*point);
  return Intent::Wait();
}

}  // namespace washday
