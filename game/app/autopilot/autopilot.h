#pragma once
// Plays the game the way a person does: taps buttons and steers the washer with a
// held, dragged finger. It only reads the game's state; everything it changes goes
// through the pointer, like a player's finger.
//
// What it does is decided by a list of behaviours asked in order every frame (moving
// the game on, upgrades, the client, washing, the next day); the first that wants
// something gets the finger. A new behaviour is one more entry in that list.
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/system.h"
#include "game/app/autopilot/autopilot_behaviour.h"
#include "game/app/autopilot/blocked_goals.h"
#include "game/app/autopilot/pointer_gesture.h"
#include "game/app/autopilot/steering.h"
#include "game/app/autopilot/walk_grid.h"

namespace engine {
class UiSystem;
}

namespace washday {

// The behaviours of a whole game, most urgent first.
std::vector<std::unique_ptr<AutopilotBehaviour>> DefaultBehaviours();

class Autopilot : public engine::System {
 public:
  Autopilot(const engine::UiSystem& ui, engine::Input& input,
            std::vector<std::unique_ptr<AutopilotBehaviour>> behaviours = DefaultBehaviours());

  // Runs before the input applies its queued events, so its finger counts this frame.
  void BeginFrame(engine::World& world) override;

 private:
  std::optional<Intent> Decide(const AutopilotView& view);
  void Act(const Intent& intent, const AutopilotView& view);
  void MapTheDay(engine::World& world, const GameCode* game, float dt);

  const engine::UiSystem& ui_;
  engine::Input& input_;
  std::vector<std::unique_ptr<AutopilotBehaviour>> behaviours_;
  PointerGesture finger_;
  Steering steering_;
  BlockedGoals blocked_;
  WalkGrid grid_;
  // The game scene's controller the grid was made for, by id: the next day's controller
  // may be given the address of the last one, never its id.
  engine::ObjectId mappedDay_;
  bool mappedFull_ = false;  // whether the tank was full when the grid was made
  float mapAge_ = 0.0f;      // seconds since the grid was made
  float pause_ = 0.0f;       // seconds to leave the game to react after a tap
};

}  // namespace washday
