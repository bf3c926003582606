/*
 * Walks to the object the current tutorial step names, on day 1 only, while play is running, the
 * tank is not full and no window is open. The step is read from the game's data on every call, so
 * the walk ends or changes target as soon as that value moves on.
 */
#include "game/app/autopilot/tuto_behaviour.h"

#include "engine/core/world.h"
#include "game/app/autopilot/blocked_goals.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"

namespace washday {
namespace {

constexpr float kZoneRadius = 2.0f;  // a station's trigger reaches about this far from its centre

bool WindowOpen(const GameCode& game) {
  return game.window_upgrade || game.window_carry || game.window_boost || game.window_client || game.window_behind;
}

}  // namespace

// Reads the game and its main code unchecked, so a caller must test both first, as Next does.
engine::Object* TutoBehaviour::Target(const AutopilotView& view) {
  switch (view.game->mainCode->data_tuto) {
    case 3:
      return view.world.Find("Upgrade");
    case 5:
      return view.world.Find("CarryZone0");
    case 8: {
      engine::Object* client = view.world.Find("Client");
      return client ? client->FindChild("Trigger") : nullptr;
    }
    default:
      return nullptr;
  }
}

std::optional<Intent> TutoBehaviour::Next(const AutopilotView& view) {
  GameCode* game = view.game;
  if (!game || !game->mainCode || game->state != GameCode::STATE_PLAY || game->full || WindowOpen(*game)) {
    return std::nullopt;
  }
  if (game->Day() != 1) return std::nullopt;
  if (game->mainCode->data_tuto != step_) {
    step_ = game->mainCode->data_tuto;
    stepSeconds_ = 0.0f;
  }
  // Time counts only on calls that get past the checks above, so an open window or a full tank
  // does not use up the step's 30 seconds. Once they are spent, the step stays given up until its
  // number changes.
  stepSeconds_ += view.dt;
  if (stepSeconds_ > GIVE_UP_SECONDS) return std::nullopt;
  engine::Object* target = Target(view);
  if (!target) return std::nullopt;
  const glm::vec3 goal = visit_.Goal(target->transform().position(), view.player, kZoneRadius, view.dt, view.blocked);
  if (view.blocked.IsBlocked(goal)) return std::nullopt;  // tried lately and not reached
  return Intent::WalkTo(goal);
}

}  // namespace washday
