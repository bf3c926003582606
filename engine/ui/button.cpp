/*
 * Keeps one pressed flag from the pointer calls and turns it, together with interactable, into a
 * tint in LateUpdate, so the pointer handlers never touch the graphic themselves. OnDisable resets
 * both.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Describe(Fields<Button>& f) {
  f.Field("interactable", &Button::interactable)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Field("onClick", &Button::onClick);
}

// The tint follows the state once per frame, after the game has changed it.
void Button::LateUpdate() {
  // Losing interactable ends the press for good: turning it back on while the pointer is held does
  // not bring the pressed colour back.
  if (!interactable) pressed_ = false;
  if (UiGraphic* graphic = Graphic()) {
    graphic->SetTint(!interactable ? disabledColor : pressed_ ? pressedColor : normalColor);
  }
}

void Button::OnDisable() {
  pressed_ = false;
  if (UiGraphic* graphic = Graphic()) graphic->SetTint(Color::White());
}

void Button::OnPointerDown(const PointerEvent& /*event*/) { pressed_ = interactable; }

void Button::OnPointerUp(const PointerEvent& /*event*/) { pressed_ = false; }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  // Tested again because it may have changed since the press.
  if (interactable) onClick.Invoke();
}

UiGraphic* Button::Graphic() const { return targetGraphic ? targetGraphic.get() : GetComponent<UiGraphic>(); }

}  // namespace engine
