#include "engine/ui/ui_layout.h"

#include <array>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

enum class UiRole { Other, Graphic, Rect, Canvas };

// What a component is to the layout, found once for each concrete type: the layout
// visits every component of every shown object every frame. A small table of the types
// seen last answers most lookups before the map.
UiRole RoleOf(const Component& component) {
  struct Seen {
    const std::type_info* type = nullptr;
    UiRole role = UiRole::Other;
  };
  static std::array<Seen, 64> recent;
  static std::unordered_map<const std::type_info*, UiRole> roles;
  const std::type_info* type = &typeid(component);
  Seen& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) % recent.size()];
  if (slot.type == type) return slot.role;
  auto found = roles.find(type);
  if (found == roles.end()) {
    UiRole role = UiRole::Other;
    if (dynamic_cast<const UiGraphic*>(&component)) role = UiRole::Graphic;
    else if (dynamic_cast<const UiRect*>(&component)) role = UiRole::Rect;
    else if (dynamic_cast<const Canvas*>(&component)) role = UiRole::Canvas;
    found = roles.emplace(type, role).first;
  }
  slot = {type, found->second};
  return found->second;
}

// The rectangle of one object, whether it is the root of a tree of its own, and whether
// it has graphics to lay out.
struct Parts {
  UiRect* rect = nullptr;
  bool canvas = false;  // an enabled canvas: the root of its own tree
  bool graphics = false;
};

Parts PartsOf(const Object& object) {
  Parts parts;
  for (const auto& component : object.components()) {
    Component* c = component.get();
    if (c->destroyPending()) continue;
    const UiRole role = RoleOf(*c);
    if (role == UiRole::Rect && !parts.rect) parts.rect = static_cast<UiRect*>(c);
    else if (role == UiRole::Canvas) parts.canvas = parts.canvas || c->enabled();
    else if (role == UiRole::Graphic) parts.graphics = true;
  }
  return parts;
}

// The object's enabled graphics take its space and join the list.
void AddGraphics(Object& object, const UiSpace& space, std::vector<UiGraphic*>& graphics) {
  for (const auto& component : object.components()) {
    Component* c = component.get();
    if (c->destroyPending() || !c->enabled() || RoleOf(*c) != UiRole::Graphic) continue;
    auto* graphic = static_cast<UiGraphic*>(c);
    graphic->SetSpace(space);
    graphics.push_back(graphic);
  }
}

// An object without a UiRect lays its children out in its parent's space.
void LayOutObject(Object& object, const Parts& parts, const UiSpace& parent, std::vector<UiGraphic*>& graphics) {
  const UiSpace& space = parts.rect ? parts.rect->Layout(parent) : parent;
  if (parts.graphics) AddGraphics(object, space, graphics);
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
