#pragma once
// Finds the on-screen button the autopilot should press next: the one that moves
// the game on (closing a finished advert or an error window, the bonus, the next
// day, the lap screen), read from what the buttons are wired to in the scenes.
#include <glm/vec2.hpp>
#include <optional>

namespace engine {
class UiSystem;
class World;
}  // namespace engine

namespace washday {

struct ButtonPress {
  glm::vec2 point;  // screen pixels, origin bottom-left
  int priority;     // lower goes first
};

// The press to make now, if a wanted button is visible, interactable and not covered.
std::optional<ButtonPress> FindButtonToPress(engine::World& world, const engine::UiSystem& ui);

}  // namespace washday
