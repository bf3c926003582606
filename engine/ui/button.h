#pragma once
// A pressable element: a click (press and release over it) calls onClick while
// it is interactable. Its target graphic is tinted to show normal, pressed and
// disabled; a button that is not interactable still takes the press, so nothing
// behind it gets it.
#include "engine/data/event_list.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_pointer_handler.h"

namespace engine {

class Button : public Component, public UiPointerHandler {
 public:
  bool interactable = true;
  Ref<UiGraphic> targetGraphic;  // none: the graphic on the button's own object
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  EventList onClick;

  static void Describe(Fields<Button>& f);
  void LateUpdate() override;
  void OnDisable() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  // Held down since a press that landed on it.
  bool pressed() const { return pressed_; }

 private:
  UiGraphic* Graphic() const;

  bool pressed_ = false;
};

}  // namespace engine
