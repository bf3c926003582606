/*
 * Follows one press from down to up, with Route called once per frame. Press finds the handler and
 * stores its id in pressed_, Drag and Release look it up again through PressedHandler, and Release
 * or Cancel clears it before calling the handler. When pressed_ is empty, the later steps do
 * nothing.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace engine {

void PointerRouter::Route(Input& input, const Layout& layout) {
  const PointerEvent event{input.pointerPosition()};
  if (input.pointerCaptured() && !pressedUnderCapture_) Cancel(event);
  if (input.GetPointerDown()) {
    Press(input, layout(), event);
  } else {
    // A pointer that moved and went up in the same frame drags first, so the handler knows the
    // final position before its up.
    if ((input.GetPointer() || input.GetPointerUp()) && event.position != lastPosition_) Drag(event);
    if (input.GetPointerUp()) Release(layout, event);
  }
  lastPosition_ = event.position;
}

UiGraphic* PointerRouter::Raycast(const std::vector<UiGraphic*>& graphics, glm::vec2 screenPoint) {
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    UiGraphic* graphic = *it;
    if (graphic->raycastTarget && graphic->isActiveAndEnabled() && graphic->Contains(screenPoint)) return graphic;
  }
  return nullptr;
}

Component* PointerRouter::HandlerOf(const UiGraphic& graphic) {
  for (Object* object = &graphic.object(); object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (component->isActiveAndEnabled() && !component->destroyPending() &&
          dynamic_cast<UiPointerHandler*>(component.get())) {
        return component.get();
      }
    }
    // Tested after the object's own components, so a handler on the canvas object itself still
    // counts.
    if (object->GetComponent<Canvas>()) break;  // handlers above the canvas belong to no element
  }
  return nullptr;
}

void PointerRouter::Cancel(const PointerEvent& event) {
  UiPointerHandler* handler = PressedHandler();
  // Cleared so that the real release, when it comes, sends no second up and no click.
  pressed_ = {};
  if (handler) handler->OnPointerUp(event);
}

void PointerRouter::Press(Input& input, const std::vector<UiGraphic*>& graphics, const PointerEvent& event) {
  pressed_ = {};
  pressedUnderCapture_ = input.pointerCaptured();
  UiGraphic* hit = Raycast(graphics, event.position);
  if (!hit) return;
  input.SetPointerOverUi(true);
  if (Component* handler = HandlerOf(*hit)) {
    // Kept as an id, not a pointer, so a handler destroyed while held resolves to nothing instead
    // of dangling.
    pressed_ = handler->id();
    dynamic_cast<UiPointerHandler*>(handler)->OnPointerDown(event);
  }
}

void PointerRouter::Drag(const PointerEvent& event) {
  if (UiPointerHandler* handler = PressedHandler()) handler->OnPointerDrag(event);
}

// The element under the release is found before the handler runs, since its up may change the UI.
void PointerRouter::Release(const Layout& layout, const PointerEvent& event) {
  UiPointerHandler* handler = PressedHandler();
  pressed_ = {};
  if (!handler) return;
  const UiGraphic* hit = Raycast(layout(), event.position);
  // Handlers are compared, not graphics: a press on one child of a button and a release on another
  // is still a click.
  const bool overSame = hit && dynamic_cast<UiPointerHandler*>(HandlerOf(*hit)) == handler;
  handler->OnPointerUp(event);
  if (overSame) handler->OnPointerClick(event);
}

UiPointerHandler* PointerRouter::PressedHandler() const {
  if (!pressed_ || !World::HasCurrent()) return nullptr;
  Component* component = World::Current().Resolve(pressed_);
  // A handler disabled during the press gets no further calls, not even the up; Button drops its
  // flag in OnDisable instead.
  if (!component || !component->isActiveAndEnabled()) return nullptr;
  return dynamic_cast<UiPointerHandler*>(component);
}

}  // namespace engine
