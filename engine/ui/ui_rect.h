#pragma once
// A UI element's place inside its parent's rectangle (anchors, pivot, position,
// size), and where the last layout put it on screen.
//
// The element's transform carries the same position: its local x and y are the pivot's
// offset from the parent's pivot, so moving the transform (a tween) moves the element and
// the anchored position follows. Its local scale and its rotation about z apply about the
// pivot (pop-ins, spinning marks).
#include <array>
#include <optional>
#include <vector>

#include "engine/data/component_registry.h"
#include "engine/ui/ui_space.h"

namespace engine {

class UiRect : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};  // of the parent's rectangle, 0 … 1 from its bottom-left
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};          // of its own rectangle
  glm::vec2 anchoredPosition{0.0f};     // of the pivot from the anchors' point, units
  glm::vec2 sizeDelta{100.0f, 100.0f};  // size beyond the anchors' span, units
  // Placed every frame even when frames are not drawn, for game code that reads where the
  // element stands (a target on screen); other elements are then placed only when needed.
  bool keepPlaced = false;

  static void Describe(Fields<UiRect>& f);
  void OnEnable() override;
  void OnDisable() override;
  // The enabled elements that keep their place, in the order they were enabled.
  static std::vector<UiRect*> KeptPlaced();

  // Places the element in its parent's space and returns its own; the UI system calls it
  // every frame, parents first.
  const UiSpace& Layout(const UiSpace& parent);

  // The results of the last layout.
  const UiSpace& space() const { return space_; }
  const Rect2& rect() const { return space_.rect; }
  bool laidOut() const { return laidOut_; }
  // Corners on screen in pixels (origin bottom-left): top-left, top-right, bottom-right, bottom-left.
  std::array<glm::vec2, 4> ScreenCorners() const;
  glm::vec2 ScreenCenter() const { return space_.ToScreen(space_.rect.center()); }
  glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const { return space_.FromScreen(screenPoint); }
  bool ContainsScreenPoint(glm::vec2 screenPoint) const { return space_.ContainsScreenPoint(screenPoint); }

 private:
  UiSpace space_;
  std::optional<glm::vec2> writtenPosition_;  // the transform's local x, y as the last layout set them
  bool laidOut_ = false;
};

}  // namespace engine
