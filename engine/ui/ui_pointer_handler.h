#pragma once
// What a UI component implements (besides Component) to receive the pointer:
// the UI system hands each press to the nearest handler above the top-most
// raycast target under it.
#include <glm/vec2.hpp>

namespace engine {

struct PointerEvent {
  glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
};

class UiPointerHandler {
 public:
  virtual ~UiPointerHandler() = default;
  // The pointer went down on this handler's element.
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // The pointer that went down here moved while held, wherever it is now.
  virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
  // The pointer that went down here was released, wherever it is now.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // It was released over this same handler's element: a click, after OnPointerUp.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

}  // namespace engine
