#pragma once
// The root of a screen-space user interface. Its children are laid out in a
// rectangle of reference units that covers the screen, scaled with the screen:
// by its width, its height or a blend of both (matchWidthOrHeight 0 … 1).
#include <vector>

#include "engine/data/component_registry.h"
#include "engine/ui/ui_space.h"

namespace engine {

class Canvas : public Component {
 public:
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.5f;  // 0: scale by width, 1: by height, between: a geometric blend
  int sortOrder = 0;                // canvases of higher order draw on top and take the pointer first

  static void Describe(Fields<Canvas>& f);
  void OnEnable() override;
  void OnDisable() override;

  // Screen pixels per reference unit for a screen of this size.
  static float ScaleFor(glm::vec2 screenSize, glm::vec2 referenceResolution, float matchWidthOrHeight);
  // The canvas's space over a screen of this size: centred pivot, size in reference units.
  UiSpace SpaceFor(glm::vec2 screenSize) const;
  // The enabled canvases, lowest sort order first (ties in the order they were enabled).
  static std::vector<Canvas*> EnabledInDrawOrder();
};

}  // namespace engine
