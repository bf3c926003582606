#include "engine/ui/ui_layout.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

enum class UiRole { Other, Graphic, Rect, Canvas };

// What a component is to the layout, found once for each concrete type: the layout
// visits every component of every shown object several times a frame.
UiRole RoleOf(const Component& component) {
  static std::unordered_map<const std::type_info*, UiRole> roles;
  const std::type_info* type = &typeid(component);
  if (const auto found = roles.find(type); found != roles.end()) return found->second;
  UiRole role = UiRole::Other;
  if (dynamic_cast<const UiGraphic*>(&component)) role = UiRole::Graphic;
  else if (dynamic_cast<const UiRect*>(&component)) role = UiRole::Rect;
  else if (dynamic_cast<const Canvas*>(&component)) role = UiRole::Canvas;
  roles.emplace(type, role);
  return role;
}

// The rectangle of one object and whether it is the root of a tree of its own.
struct Parts {
  UiRect* rect = nullptr;
  bool canvas = false;  // an enabled canvas: the root of its own tree
};

Parts PartsOf(const Object& object) {
  Parts parts;
  for (const auto& component : object.components()) {
    Component* c = component.get();
    if (c->destroyPending()) continue;
    const UiRole role = RoleOf(*c);
    if (role == UiRole::Rect && !parts.rect) parts.rect = static_cast<UiRect*>(c);
    else if (role == UiRole::Canvas) parts.canvas = parts.canvas || c->enabled();
  }
  return parts;
}

// An object without a UiRect lays its children out in its parent's space.
void LayOutObject(Object& object, const Parts& parts, const UiSpace& parent, std::vector<UiGraphic*>& graphics) {
  const UiSpace& space = parts.rect ? parts.rect->Layout(parent) : parent;
  for (const auto& component : object.components()) {
    Component* c = component.get();
    if (c->destroyPending() || !c->enabled() || RoleOf(*c) != UiRole::Graphic) continue;
    auto* graphic = static_cast<UiGraphic*>(c);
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
