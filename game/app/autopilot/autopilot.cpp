#include "game/app/autopilot/autopilot.h"

#include "engine/core/world.h"
#include "engine/ui/ui_system.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"

namespace washday {
namespace {

constexpr float kPauseAfterTap = 0.5f;
constexpr float kMapSeconds = 5.0f;  // the ground is mapped again this often, as dirt is washed away

// The day controller while a day is on screen with its player, else nothing.
GameCode* GameInPlay(engine::World& world) {
  GameCode* game = world.FindObjectOfType<GameCode>();
  return game && game->mainCode && game->objectMyself ? game : nullptr;
}

}  // namespace

Autopilot::Autopilot(const engine::UiSystem& ui, engine::Input& input,
                     std::vector<std::unique_ptr<AutopilotBehaviour>> behaviours)
    : ui_(ui), input_(input), behaviours_(std::move(behaviours)), finger_(input) {}

void Autopilot::BeginFrame(engine::World& world) {
  const float dt = world.time().unscaledDeltaTime;
  blocked_.Advance(dt);
  if (pause_ > 0.0f) {
    pause_ -= dt;
    return;
  }
  const auto layout = ui_.HoldLayout();  // nothing on screen changes while the autopilot looks
  GameCode* game = GameInPlay(world);
  MapTheDay(world, game, dt);
  const glm::vec3 player = game ? game->objectMyself->transform().position() : glm::vec3(0.0f);
  const AutopilotView view{world, ui_, game, player, dt, blocked_, grid_};
  const std::optional<Intent> intent = Decide(view);
  if (intent) Act(*intent, view);
  else finger_.Release();
}

// The ground is mapped once the day is in play, when its scene and colliders are there,
// and again every few seconds.
void Autopilot::MapTheDay(engine::World& world, const GameCode* game, float dt) {
  if (!game || game->state != GameCode::STATE_PLAY) return;
  mapAge_ += dt;
  // A tank that fills or empties changes what dirt can be washed out of the way.
  const engine::ObjectId day = game->object().id();
  if (day == mappedDay_ && mapAge_ < kMapSeconds && game->full == mappedFull_) return;
  if (day != mappedDay_) blocked_ = BlockedGoals();
  mappedDay_ = day;
  mappedFull_ = game->full;
  mapAge_ = 0.0f;
  const engine::Object* player = game->objectMyself.get();
  while (player && player->parent()) player = player->parent();  // the whole player, camera rig included
  grid_.Build(world, player, &game->bushs, !game->full);
}

std::optional<Intent> Autopilot::Decide(const AutopilotView& view) {
  for (const auto& behaviour : behaviours_) {
    if (auto intent = behaviour->Next(view)) return intent;
  }
  return std::nullopt;
}

void Autopilot::Act(const Intent& intent, const AutopilotView& view) {
  switch (intent.kind) {
    case Intent::Kind::Tap:
      finger_.Tap(intent.screenPoint);
      pause_ = kPauseAfterTap;
      return;
    case Intent::Kind::Walk:
      if (const auto drag = steering_.Toward(intent.goal, view.player, input_.screenSize(), view.dt, grid_, blocked_)) {
        finger_.Hold(drag->anchor, drag->offset);
      } else {
        finger_.Release();
      }
      return;
    case Intent::Kind::Wait:
      finger_.Release();
      return;
  }
}

}  // namespace washday
