#include "game/app/autopilot/button_finder.h"

#include <array>
#include <variant>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/services/simulated_advert.h"

namespace washday {
namespace {

// Methods of the buttons that move the game on, most urgent first.
constexpr std::array<std::string_view, 4> kProgressMethods = {
    "PushedButtonConnectionErrorClose", "CloseNetworkErrorWindow", "PushedButtonBehindYes", "Play"};

// The place of a button's progress method among them, from the bindings the scene gave it.
std::optional<int> PriorityOf(const engine::Button& button) {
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

// Whether the button is scaled to nothing on screen (a window its animation has closed):
// a rectangle of zero scale between it and its canvas leaves it no area to hit, so the
// screen need not be laid out to find that.
bool ScaledAway(const engine::Button& button) {
  for (const engine::Object* object = &button.object(); object; object = object->parent()) {
    const glm::vec3 scale = object->transform().localScale();
    if (object->GetComponent<engine::UiRect>() && (scale.x == 0.0f || scale.y == 0.0f)) return true;
    if (const auto* canvas = object->GetComponent<engine::Canvas>(); canvas && canvas->enabled()) return false;
  }
  return false;
}

// The centre of a button a finger could press now.
std::optional<glm::vec2> PressPoint(const engine::Button& button, const engine::UiSystem& ui) {
  if (!button.interactable || !button.isActiveAndEnabled() || ScaledAway(button)) return std::nullopt;
  const auto* rect = button.object().GetComponent<engine::UiRect>();
  if (!rect) return std::nullopt;
  ui.LayOut();  // the button's centre as this frame places it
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

// A simulated advert's close button, once the advert has run its course; the buttons of
// an advert are pressed for nothing else.
std::optional<glm::vec2> FinishedAdvertClose(engine::World& world, const engine::UiSystem& ui) {
  for (const services::SimulatedAdvert* advert : world.FindObjectsOfType<services::SimulatedAdvert>()) {
    if (advert->remainingSeconds() > 0.0f) continue;
    for (const engine::Button* button : advert->object().GetComponentsInChildren<engine::Button>()) {
      if (button->object().name() != "Close") continue;
      if (const auto point = PressPoint(*button, ui)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<ButtonPress> FindButtonToPress(engine::World& world, const engine::UiSystem& ui) {
  if (const auto close = FinishedAdvertClose(world, ui)) return ButtonPress{*close, 0};
  std::optional<ButtonPress> best;
  for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
    const std::optional<int> priority = PriorityOf(*button);
    if (!priority || (best && best->priority <= *priority)) continue;
    if (button->object().GetComponentInParent<services::SimulatedAdvert>()) continue;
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
