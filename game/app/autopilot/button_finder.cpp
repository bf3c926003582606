#include "game/app/autopilot/button_finder.h"

#include <array>
#include <variant>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/services/simulated_advert.h"

namespace washday {
namespace {

// Methods of the buttons that move the game on, most urgent first.
constexpr std::array<std::string_view, 4> kProgressMethods = {
    "PushedButtonConnectionErrorClose", "CloseNetworkErrorWindow", "PushedButtonBehindYes", "Play"};

std::optional<int> PriorityOf(const engine::Button& button) {
  // A simulated advert's close button is pressed once the advert has run its course.
  if (const auto* advert = button.object().GetComponentInParent<services::SimulatedAdvert>()) {
    if (button.object().name() == "Close" && advert->remainingSeconds() <= 0.0f) return 0;
    return std::nullopt;
  }
  for (const engine::EventBinding& binding : button.onClick.bindings) {
    for (size_t i = 0; i < kProgressMethods.size(); ++i) {
      if (binding.method == kProgressMethods[i]) return static_cast<int>(i) + 1;
    }
  }
  return std::nullopt;
}

// Whether a press at the button's centre would reach it (nothing drawn over it).
bool Reachable(const engine::Button& button, const engine::UiSystem& ui, glm::vec2 point) {
  const engine::UiGraphic* hit = ui.Raycast(point);
  return hit && (&hit->object() == &button.object() || hit->object().transform().IsChildOf(button.transform()));
}

// The centre of a button a finger could press now.
std::optional<glm::vec2> PressPoint(const engine::Button& button, const engine::UiSystem& ui) {
  if (!button.interactable || !button.isActiveAndEnabled()) return std::nullopt;
  const auto* rect = button.object().GetComponent<engine::UiRect>();
  if (!rect) return std::nullopt;
  const glm::vec2 point = rect->ScreenCenter();
  if (!Reachable(button, ui, point)) return std::nullopt;
  return point;
}

bool BoundTo(const engine::Button& button, std::string_view method, std::optional<int> arg) {
  for (const engine::EventBinding& binding : button.onClick.bindings) {
    if (binding.method != method) continue;
    if (!arg) return true;
    if (const int* value = std::get_if<int>(&binding.arg); value && *value == *arg) return true;
  }
  return false;
}

}  // namespace

std::optional<ButtonPress> FindButtonToPress(engine::World& world, const engine::UiSystem& ui) {
  std::optional<ButtonPress> best;
  for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
    const std::optional<int> priority = PriorityOf(*button);
    if (!priority || (best && best->priority <= *priority)) continue;
    if (const auto point = PressPoint(*button, ui)) best = ButtonPress{*point, *priority};
  }
  return best;
}

std::optional<glm::vec2> FindBoundButton(engine::World& world, const engine::UiSystem& ui, std::string_view method,
                                         std::optional<int> arg) {
  for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
    if (!BoundTo(*button, method, arg)) continue;
    if (const auto point = PressPoint(*button, ui)) return point;
  }
  return std::nullopt;
}

}  // namespace washday
