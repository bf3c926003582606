/*
 * Picks an upgrade the player can pay for, walks the washer to the station and taps through its
 * window. Next decides afresh from the view at each call: an open window goes to InWindow,
 * otherwise WantedRow tells whether the trip is worth making. Only visit_ carries state between
 * calls, so the row is chosen again after each purchase.
 */
#include "game/app/autopilot/upgrade_behaviour.h"

#include "engine/core/world.h"
#include "game/app/autopilot/blocked_goals.h"
#include "game/app/autopilot/button_finder.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"

namespace washday {
namespace {

constexpr float kZoneRadius = 2.0f;  // the station's trigger reaches about this far from its centre

// Power is paid from the current player's energy, the other rows from money. Dereferences mainCode
// unchecked, so WantedRow tests it first.
bool Affordable(const GameCode& game, int type) {
  const MainCode& m = *game.mainCode;
  const int purse =
      type == GameCode::UPGRADE_POWER ? m.data_energy.at(static_cast<size_t>(m.data_player_index)) : m.data_money;
  return game.CheckUpgradeUnlocked(type) && purse >= game.UpgradePrice(type);
}

}  // namespace

std::optional<int> UpgradeBehaviour::WantedRow(const GameCode& game) {
  if (!game.mainCode) return std::nullopt;
  if (Affordable(game, GameCode::UPGRADE_POWER)) return GameCode::UPGRADE_POWER;
  const bool range = Affordable(game, GameCode::UPGRADE_RANGE);
  const bool capacity = Affordable(game, GameCode::UPGRADE_CAPACITY);
  // On equal prices, say 50 and 50, range wins.
  if (range && capacity) {
    return game.UpgradePrice(GameCode::UPGRADE_RANGE) <= game.UpgradePrice(GameCode::UPGRADE_CAPACITY)
               ? GameCode::UPGRADE_RANGE
               : GameCode::UPGRADE_CAPACITY;
  }
  if (range) return GameCode::UPGRADE_RANGE;
  if (capacity) return GameCode::UPGRADE_CAPACITY;
  return std::nullopt;
}

std::optional<Intent> UpgradeBehaviour::Next(const AutopilotView& view) {
  if (!view.game || view.game->state != GameCode::STATE_PLAY) return std::nullopt;
  if (view.game->window_upgrade) return InWindow(view);
  // A full washer starts no trip, though a window already open is still served above.
  if (view.game->full || !WantedRow(*view.game)) return std::nullopt;
  engine::Object* station = view.world.Find("Upgrade");
  if (!station) return std::nullopt;
  // After more than 2 seconds inside the zone this is an exit point, about 4.03 from the centre (2
  // * 1.4142 + 0.6 + 0.6), until the washer is out.
  const glm::vec3 goal = visit_.Goal(station->transform().position(), view.player, kZoneRadius, view.dt, view.blocked);
  if (view.blocked.IsBlocked(goal)) return std::nullopt;  // tried lately and not reached
  return Intent::WalkTo(goal);
}

std::optional<Intent> UpgradeBehaviour::InWindow(const AutopilotView& view) const {
  const GameCode& game = *view.game;
  // A completed group of stars holds the window for a second.
  if (game.objectUIUpgradeNonTouch && game.objectUIUpgradeNonTouch->activeSelf()) return Intent::Wait();
  if (const auto row = WantedRow(game)) {
    if (const auto point = FindBoundButton(view.world, view.ui, "PushedButtonUpgrade", *row))
      return Intent::TapAt(*point);
    return Intent::Wait();  // the window is still opening
  }
  // Reached only when no row is affordable.
  if (const auto point = FindBoundButton(view.world, view.ui, "PushedButtonUpgradeClose")) return Intent::TapAt(*point);
  return Intent::Wait();
}

}  // namespace washday
