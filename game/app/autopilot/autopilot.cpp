#include "game/app/autopilot/autopilot.h"

#include "engine/core/world.h"
#include "game/app/autopilot/button_finder.h"

namespace washday {
namespace {

constexpr float kPauseAfterTap = 0.5f;

}  // namespace

Autopilot::Autopilot(const engine::UiSystem& ui, engine::Input& input) : ui_(ui), input_(input), finger_(input) {}

void Autopilot::BeginFrame(engine::World& world) {
  if (pause_ > 0.0f) {
    pause_ -= world.time().unscaledDeltaTime;
    return;
  }
  if (PressButton(world)) return;
  Steer(world);
}

bool Autopilot::PressButton(engine::World& world) {
  const auto press = FindButtonToPress(world, ui_);
  if (!press) return false;
  finger_.Tap(press->point);
  pause_ = kPauseAfterTap;
  return true;
}

void Autopilot::Steer(engine::World& world) {
  const auto drag = planner_.NextDrag(world, input_.screenSize());
  if (drag) finger_.Hold(drag->anchor, drag->offset);
  else finger_.Release();
}

}  // namespace washday
