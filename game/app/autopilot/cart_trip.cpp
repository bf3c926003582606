#include "game/app/autopilot/cart_trip.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/app/autopilot/blocked_goals.h"
#include "game/app/autopilot/steering.h"
#include "game/cleaning/dirt_field.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "game/leveldata/data_code.h"
#include "game/stations/carry_code.h"
#include "game/stations/carry_trigger_code.h"
#include "game/stations/path_follower_code.h"

namespace washday {
namespace {

constexpr float kZoneRadius = 0.9f;     // a cart's zone reaches about this far from its centre
constexpr float kBoxRadius = 2.2f;      // a dust box's trigger reaches about this far from its centre
constexpr float kDirtClearance = 1.0f;  // dirt this near the way stands in it
constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kPatienceSeconds = 20.0f;  // past the errand's own time
constexpr float kGiveUpSeconds = 60.0f;    // a cart given up is left this long

const CarryCode* CartOf(const GameCode& game, int slot) {
  if (slot < 0 || slot >= GameCode::STATION_MAX) return nullptr;
  const engine::Object* station = game.objectCarry[static_cast<size_t>(slot)].get();
  return station ? station->GetComponent<CarryCode>() : nullptr;
}

glm::vec3 ZoneCentre(const CarryTriggerCode& zone) {
  const auto* collider = zone.object().GetComponent<engine::Collider>();
  return collider ? collider->bounds().center() : zone.transform().position();
}

// Units the washer walks per second, with the speed boost when it is on.
float WalkingSpeed(const MainCode& m) {
  const DataCode& data = *m.dataCode;
  return data.SPEED * (m.data_boost_speed != 0 ? data.BOOST_SPEED_MULTI : 1.0f);
}

float WalkToNearestBox(const GameCode& game, const AutopilotView& view) {
  float nearest = kNever;
  for (const engine::ObjectRef& box : game.objectDustBox) {
    if (!box || view.blocked.IsBlocked(box->transform().position())) continue;
    nearest = std::min(nearest, FlatDistance(box->transform().position(), view.player) - kBoxRadius);
  }
  return std::max(0.0f, nearest);
}

// Whether dirt lies on the straight way between two points: a full tank cannot wash
// it away, so the washer would be held there.
bool DirtOnTheWay(const DirtField& field, const glm::vec3& from, const glm::vec3& to) {
  const glm::vec2 a(from.x, from.z), b(to.x, to.z);
  const glm::vec2 way = b - a;
  const float length2 = glm::dot(way, way);
  for (int i = field.placedBegin(); i < field.placedEnd(); ++i) {
    const int status = field.bush_status[static_cast<size_t>(i)];
    if (status != DirtField::STATUS_BUSH_ACTIVE && status != DirtField::STATUS_BUSH_NON_ACTIVE) continue;
    const glm::vec3 at = field.PositionOf(i);
    const glm::vec2 p(at.x, at.z);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, way) / length2, 0.0f, 1.0f) : 0.0f;
    if (glm::length(p - (a + way * t)) < kDirtClearance) return true;
  }
  return false;
}

// Whether the washer may walk off now: a window the autopilot works in keeps it there.
bool FreeToGo(const GameCode& game) {
  return game.state == GameCode::STATE_PLAY && !game.window_behind && !game.window_upgrade && !game.window_client;
}

}  // namespace

float CartTrip::SecondsUntilHome(const CarryCode& cart) {
  const auto* track = cart.object().GetComponent<PathFollowerCode>();
  if (!track) return cart.status == CarryCode::STATUS_WAIT ? 0.0f : kNever;
  const float back = track->finishTravelled / -CarryCode::RETURN_SPEED;
  const float ahead = (track->finishTravelled - track->distanceTravelled) / CarryCode::RUN_SPEED;
  switch (cart.status) {
    case CarryCode::STATUS_WAIT:
      return 0.0f;
    case CarryCode::STATUS_PUT_IN:
      return cart.timer + track->finishTravelled / CarryCode::RUN_SPEED + CarryCode::PUT_OUT_SECONDS + back;
    case CarryCode::STATUS_RUN:
      return ahead + CarryCode::PUT_OUT_SECONDS + back;
    case CarryCode::STATUS_PUT_OUT:
      return cart.timer + back;
    case CarryCode::STATUS_RETURN:
      return track->distanceTravelled / -CarryCode::RETURN_SPEED;
    default:
      return kNever;
  }
}

std::optional<Intent> CartTrip::Next(const AutopilotView& view) {
  const GameCode& game = *view.game;
  if (!game.full || !FreeToGo(game)) {
    chosenSlot_ = -1;
    if (!game.full) patienceSlot_ = -1;  // the tank was emptied: a new errand
    return std::nullopt;
  }
  const CarryTriggerCode* zone = Choose(view);
  if (!zone) return std::nullopt;
  const glm::vec3 centre = ZoneCentre(*zone);
  chosenSlot_ = zone->index;
  if (zone->index != patienceSlot_) {
    patienceSlot_ = zone->index;
    const float walk = FlatDistance(centre, view.player) / WalkingSpeed(*game.mainCode);
    patience_ = std::max(walk, SecondsUntilHome(*CartOf(game, zone->index))) + kPatienceSeconds;
  }
  patience_ -= view.dt;
  if (patience_ <= 0.0f) {
    view.blocked.Block(centre, kGiveUpSeconds);
    chosenSlot_ = -1;
    return std::nullopt;
  }
  // Standing in the zone, the cart takes the tank the frame it is home.
  if (game.in_carry_zone_index == zone->index) return Intent::Wait();
  const glm::vec3 goal = visit_.Goal(centre, view.player, kZoneRadius, view.dt, view.blocked);
  if (view.blocked.IsBlocked(goal)) {
    chosenSlot_ = -1;
    return std::nullopt;
  }
  return Intent::WalkTo(goal);
}

// The chosen cart while it is still there, else the one whose errand is shortest when
// it is shorter than the walk to a dust box.
const CarryTriggerCode* CartTrip::Choose(const AutopilotView& view) const {
  const GameCode& game = *view.game;
  const MainCode& m = *game.mainCode;
  const float speed = WalkingSpeed(m);
  float best = WalkToNearestBox(game, view);
  const CarryTriggerCode* chosen = nullptr;
  for (const CarryTriggerCode* zone : view.world.FindObjectsOfType<CarryTriggerCode>()) {
    const CarryCode* cart = CartOf(game, zone->index);
    if (!cart || m.data_carry[static_cast<size_t>(zone->index)] == 0) continue;
    const glm::vec3 centre = ZoneCentre(*zone);
    if (view.blocked.IsBlocked(centre)) continue;
    if (zone->index == chosenSlot_) return zone;
    const float walk = std::max(0.0f, FlatDistance(centre, view.player) - kZoneRadius);
    const float errand = std::max(walk, SecondsUntilHome(*cart) * speed);
    if (errand < best && !DirtOnTheWay(game.bushs, view.player, centre)) {
      best = errand;
      chosen = zone;
    }
  }
  return chosen;
}

}  // namespace washday
