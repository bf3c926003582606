#include "engine/ui/ui_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// The UI parts of one object, found in one pass over its components.
struct Parts {
  UiRect* rect = nullptr;
  bool canvas = false;  // an enabled canvas: the root of its own tree
  std::vector<UiGraphic*> graphics;
};

Parts PartsOf(const Object& object) {
  Parts parts;
  for (const auto& component : object.components()) {
    Component* c = component.get();
    if (c->destroyPending()) continue;
    if (auto* graphic = dynamic_cast<UiGraphic*>(c)) {
      if (graphic->enabled()) parts.graphics.push_back(graphic);
    } else if (auto* rect = dynamic_cast<UiRect*>(c)) {
      if (!parts.rect) parts.rect = rect;
    } else if (dynamic_cast<Canvas*>(c)) {
      parts.canvas = parts.canvas || c->enabled();
    }
  }
  return parts;
}

// An object without a UiRect lays its children out in its parent's space.
void LayOutObject(Object& object, const Parts& parts, const UiSpace& parent, std::vector<UiGraphic*>& graphics) {
  const UiSpace& space = parts.rect ? parts.rect->Layout(parent) : parent;
  for (UiGraphic* graphic : parts.graphics) {
    graphic->SetSpace(space);
    graphics.push_back(graphic);
  }
  for (size_t i = 0; i < object.childCount(); ++i) {
    Object& child = *object.GetChild(i);
    if (!child.activeSelf()) continue;
    const Parts childParts = PartsOf(child);
    if (!childParts.canvas) LayOutObject(child, childParts, space, graphics);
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
    LayOutObject(object, PartsOf(object), root, graphics);
  }
  return graphics;
}

}  // namespace engine
