#include "game/app/autopilot/station_behaviour.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/app/autopilot/blocked_goals.h"
#include "game/app/autopilot/button_finder.h"
#include "game/app/autopilot/steering.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/player/myself_code.h"
#include "game/stations/boost_code.h"
#include "game/stations/drone_code.h"

namespace washday {
namespace {

constexpr float kZoneRadius = 1.4f;  // a boost station's trigger reaches about this far from its centre
// The drone is tapped once a visit, when its flight in (1.2 s) is over.
constexpr float kDroneTapFrom = 1.3f;
constexpr float kDroneTapUntil = 1.75f;

// The boost button while the window's boost is off; nothing otherwise (the window is closed by others).
std::optional<Intent> InBoostWindow(const AutopilotView& view) {
  const engine::Object* button =
      view.game->objectUIBoostBase ? view.game->objectUIBoostBase->FindChild("boostButton") : nullptr;
  const auto* press = button ? button->GetComponent<engine::Button>() : nullptr;
  if (!press || !press->interactable) return std::nullopt;
  if (const auto point = FindBoundButton(view.world, view.ui, "PushedButtonBoost")) return Intent::TapAt(*point);
  return Intent::Wait();  // still opening
}

// The drone's place on screen once it hovers, as the player's camera sees it.
std::optional<Intent> DroneTap(const AutopilotView& view) {
  const DroneCode* drone = view.world.FindObjectOfType<DroneCode>();
  if (!drone || drone->_state != DroneState::Stay || drone->_stayElapsedTime < kDroneTapFrom ||
      drone->_stayElapsedTime > kDroneTapUntil || !drone->_myselfCode || !drone->_myselfCode->objectMainCamera) {
    return std::nullopt;
  }
  const engine::Object* collision = drone->object().FindChild("Flight/Body/DroneCollision");
  const auto* camera = drone->_myselfCode->objectMainCamera->GetComponent<engine::Camera>();
  if (!collision || !camera) return std::nullopt;
  const glm::vec3 screen = camera->WorldToScreenPoint(collision->transform().position());
  const glm::vec2 size(camera->pixelSize());
  if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f || screen.x > size.x || screen.y > size.y) {
    return std::nullopt;
  }
  return Intent::TapAt({screen.x, screen.y});
}

}  // namespace

std::optional<Intent> StationBehaviour::Next(const AutopilotView& view) {
  // An advert on screen is watched through by WatchAdvertBehaviour, asked before this one.
  if (!view.game || !view.game->mainCode || view.game->state != GameCode::STATE_PLAY) return std::nullopt;
  if (view.game->window_boost) return InBoostWindow(view);
  if (const auto tap = DroneTap(view)) return tap;
  if (const auto cart = cartTrip_.Next(view)) return cart;
  return WalkToBoost(view);
}

std::optional<Intent> StationBehaviour::WalkToBoost(const AutopilotView& view) {
  const GameCode& game = *view.game;
  MainCode& main = *game.mainCode;
  if (game.full) return std::nullopt;
  StartOfDay(game);
  const engine::Object* chosen = nullptr;
  float best = std::numeric_limits<float>::max();
  for (size_t slot = 0; slot < game.objectBoost.size(); ++slot) {
    const engine::Object* station = game.objectBoost[slot].get();
    const BoostCode* boost = station ? station->GetComponent<BoostCode>() : nullptr;
    if (!boost || main.data_boost[slot] != 0) continue;  // offered once today already
    const int* flag = BoostFlagOfKind(main, static_cast<int>(boost->kind));
    if (!flag || *flag != 0 || givenUpAtPower_[slot] == main.data_power_level_index) continue;
    // The steering gave the station up: something stands in the way.
    if (view.blocked.IsBlocked(station->transform().position())) {
      givenUpAtPower_[slot] = main.data_power_level_index;
      continue;
    }
    const float distance = FlatDistance(station->transform().position(), view.player);
    if (distance < best) {
      best = distance;
      chosen = station;
    }
  }
  if (!chosen) return std::nullopt;
  const glm::vec3 goal = visit_.Goal(chosen->transform().position(), view.player, kZoneRadius, view.dt, view.blocked);
  if (view.blocked.IsBlocked(goal)) return std::nullopt;
  return Intent::WalkTo(goal);
}

void StationBehaviour::StartOfDay(const GameCode& game) {
  if (game.ShownDay() == dayKey_) return;
  dayKey_ = game.ShownDay();
  givenUpAtPower_.fill(-1);
}

}  // namespace washday
