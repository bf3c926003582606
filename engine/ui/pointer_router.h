#pragma once
// Hands the primary pointer to the user interface: a press goes to the top-most
// raycast target under it, and the nearest pointer handler at or above that
// element receives down, drag, up and, when released over it again, click.
// A press that lands on any raycast target is marked as over the UI, so the
// world does not also take it as a touch. A press held when a modal overlay
// captures the pointer is ended for its handler (an up without a click): the
// overlay now has the screen.
#include <functional>
#include <vector>

#include "engine/platform/input.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_pointer_handler.h"

namespace engine {

class PointerRouter {
 public:
  // The screen laid out now: graphics in drawing order, the last on top.
  using Layout = std::function<const std::vector<UiGraphic*>&()>;

  // Routes this frame's pointer state. The screen is laid out only for a press or a
  // release that has a handler to end, the only events that look for an element.
  void Route(Input& input, const Layout& layout);

  // The top-most enabled raycast target containing a screen point, or nullptr.
  static UiGraphic* Raycast(const std::vector<UiGraphic*>& graphics, glm::vec2 screenPoint);
  // The enabled component implementing UiPointerHandler nearest above a graphic, or nullptr.
  static Component* HandlerOf(const UiGraphic& graphic);

 private:
  void Cancel(const PointerEvent& event);
  void Press(Input& input, const std::vector<UiGraphic*>& graphics, const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void Release(const Layout& layout, const PointerEvent& event);
  UiPointerHandler* PressedHandler() const;

  ComponentId pressed_;               // the handler the held pointer went down on
  bool pressedUnderCapture_ = false;  // it went down while a capture held the pointer
  glm::vec2 lastPosition_{0.0f};
};

}  // namespace engine
