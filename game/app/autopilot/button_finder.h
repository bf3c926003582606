#pragma once
// Finds on-screen buttons by what they are wired to in the scenes (the method their
// press calls, and its argument), pressed only when visible, interactable and not
// covered, the way a person could press them.
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace engine {
class UiSystem;
class World;
}  // namespace engine

namespace washday {

struct ButtonPress {
  glm::vec2 point;  // screen pixels, origin bottom-left
  int priority;     // lower goes first
};

// The press that moves the game on now (closing a finished advert or an error window,
// the behind bonus, the lap screen), if such a button can be pressed.
std::optional<ButtonPress> FindButtonToPress(engine::World& world, const engine::UiSystem& ui);

// The screen point of a pressable button bound to method (with argument arg when given).
std::optional<glm::vec2> FindBoundButton(engine::World& world, const engine::UiSystem& ui, std::string_view method,
                                         std::optional<int> arg = std::nullopt);

}  // namespace washday
