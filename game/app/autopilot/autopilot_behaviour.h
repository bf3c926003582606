#pragma once
// One thing the autopilot may want to do: the autopilot asks its behaviours in order
// every frame, and the first that wants something gets the finger. A behaviour only
// reads the game; what it wants is a tap on a button, a walk to a point, or a pause.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine {
class UiSystem;
class World;
}  // namespace engine

namespace washday {

class BlockedGoals;
class GameCode;
class WalkGrid;

// What the autopilot sees this frame.
struct AutopilotView {
  engine::World& world;
  const engine::UiSystem& ui;
  GameCode* game = nullptr;  // the day controller in play, or nothing (boot, interludes, the lap screen)
  glm::vec3 player{0.0f};    // where the washer stands, when game is set
  float dt = 0.0f;           // seconds since the last frame
  BlockedGoals& blocked;     // places the washer could not reach lately
  const WalkGrid& grid;      // where the washer can walk today
};

struct Intent {
  enum class Kind { Tap, Walk, Wait };
  Kind kind = Kind::Wait;
  glm::vec2 screenPoint{0.0f};  // Tap: screen pixels, origin bottom-left
  glm::vec3 goal{0.0f};         // Walk: a point on the ground

  static Intent TapAt(glm::vec2 point) { return {Kind::Tap, point, {}}; }
  static Intent WalkTo(glm::vec3 goal) { return {Kind::Walk, {}, goal}; }
  static Intent Wait() { return {}; }
};

class AutopilotBehaviour {
 public:
  virtual ~AutopilotBehaviour() = default;
  // What this behaviour wants now, or nothing to let the next one decide.
  virtual std::optional<Intent> Next(const AutopilotView& view) = 0;
};

}  // namespace washday
