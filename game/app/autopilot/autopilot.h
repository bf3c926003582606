#pragma once
// Plays the game the way a person does: taps the buttons that move it on and steers
// the washer with a held, dragged finger. It only reads the game's state; everything
// it changes goes through the pointer, like a player's finger.
#include "engine/core/system.h"
#include "game/app/autopilot/pointer_gesture.h"
#include "game/app/autopilot/route_planner.h"

namespace engine {
class UiSystem;
}

namespace washday {

class Autopilot : public engine::System {
 public:
  Autopilot(const engine::UiSystem& ui, engine::Input& input);

  // Runs before the input applies its queued events, so its finger counts this frame.
  void BeginFrame(engine::World& world) override;

 private:
  bool PressButton(engine::World& world);
  void Steer(engine::World& world);

  const engine::UiSystem& ui_;
  engine::Input& input_;
  PointerGesture finger_;
  RoutePlanner planner_;
  float pause_ = 0.0f;  // seconds to leave the game to react after a tap
};

}  // namespace washday
