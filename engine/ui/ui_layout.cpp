#include "engine/ui/ui_layout.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

// An object without a UiRect lays its children out in its parent's space.
void LayOutObject(Object& object, const UiSpace& parent, std::vector<UiGraphic*>& graphics) {
  UiRect* rect = object.GetComponent<UiRect>();
  const UiSpace& space = rect ? rect->Layout(parent) : parent;
  for (UiGraphic* graphic : object.GetComponents<UiGraphic>()) {
    if (graphic->enabled()) graphics.push_back(graphic);
  }
  for (size_t i = 0; i < object.childCount(); ++i) {
    Object& child = *object.GetChild(i);
    if (!child.activeSelf()) continue;
    const Canvas* nested = child.GetComponent<Canvas>();
    if (nested && nested->enabled()) continue;
    LayOutObject(child, space, graphics);
  }
}

}  // namespace

std::vector<UiGraphic*> LayOutCanvases(glm::vec2 screenSize) {
  std::vector<UiGraphic*> graphics;
  for (Canvas* canvas : Canvas::EnabledInDrawOrder()) {
    const UiSpace root = canvas->SpaceFor(screenSize);
    Object& object = canvas->object();
    // The canvas object's own UiRect, if it has one, covers the screen exactly.
    if (UiRect* rect = object.GetComponent<UiRect>()) {
      rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.5f);
      rect->anchoredPosition = glm::vec2(0.0f);
      rect->sizeDelta = root.rect.size();
    }
    LayOutObject(object, root, graphics);
  }
  return graphics;
}

}  // namespace engine

