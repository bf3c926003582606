#include "game/app/autopilot/button_finder.h"

#include <array>
#include <string_view>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/services/simulated_advert.h"

namespace washday {
namespace {

// Methods of the buttons that move the game on, most urgent first.
constexpr std::array<std::string_view, 5> kProgressMethods = {"PushedButtonConnectionErrorClose",
                                                              "CloseNetworkErrorWindow", "PushedButtonBehindYes",
                                                              "PushedButtonNextDay", "Play"};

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

}  // namespace

std::optional<ButtonPress> FindButtonToPress(engine::World& world, const engine::UiSystem& ui) {
  std::optional<ButtonPress> best;
  for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
    if (!button->interactable || !button->isActiveAndEnabled()) continue;
    const std::optional<int> priority = PriorityOf(*button);
    const auto* rect = button->object().GetComponent<engine::UiRect>();
    if (!priority || !rect || (best && best->priority <= *priority)) continue;
    const glm::vec2 point = rect->ScreenCenter();
    if (Reachable(*button, ui, point)) best = ButtonPress{point, *priority};
  }
  return best;
}

}  // namespace washday
