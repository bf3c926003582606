#include "engine/ui/ui_layout.h"

#include <optional>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr size_t kFirstSlots = 256;
// Entries of objects gone (and parts found again) kept before the table starts anew.
constexpr size_t kKeptBeyondVisited = 16384;

uint64_t UiComponentChanges(const World& world) {
  return world.ChangesOfType<UiRect>() + world.ChangesOfType<Canvas>() + world.ChangesOfType<UiGraphic>();
}

enum class UiRole { Other, Graphic, Rect, Canvas };

UiRole RoleOf(const Component& component) {
  if (dynamic_cast<const UiGraphic*>(&component)) return UiRole::Graphic;
  if (dynamic_cast<const UiRect*>(&component)) return UiRole::Rect;
  if (dynamic_cast<const Canvas*>(&component)) return UiRole::Canvas;
  return UiRole::Other;
}

// Spreads objects' addresses over the table; only finds, never orders, anything.
size_t HashOf(const Object* object) {
  return static_cast<size_t>((reinterpret_cast<uintptr_t>(object) >> 4) * 0x9E3779B97F4A7C15ull);
}

// A canvas object's own UiRect covers the screen exactly.
void CoverScreen(UiRect& rect, const UiSpace& root) {
  rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.5f);
  rect.anchoredPosition = glm::vec2(0.0f);
  rect.sizeDelta = root.rect.size();
}

UiRect* FirstRect(const Object& object) {
  for (const auto& component : object.components()) {
    auto* rect = dynamic_cast<UiRect*>(component.get());
    if (rect && !rect->destroyPending()) return rect;
  }
  return nullptr;
}

const Canvas* EnabledCanvas(const Object& object) {
  for (const auto& component : object.components()) {
    const auto* canvas = dynamic_cast<const Canvas*>(component.get());
    if (canvas && !canvas->destroyPending() && canvas->enabled()) return canvas;
  }
  return nullptr;
}

// Places the object and those above it up to its canvas, parents first, and returns the
// space its children take; nothing under no enabled canvas. Recursion keeps the chain on
// the stack, as this runs every undrawn frame.
std::optional<UiSpace> LayOutDownTo(Object& object, glm::vec2 screenSize) {
  std::optional<UiSpace> space;
  if (const Canvas* canvas = EnabledCanvas(object)) {
    space = canvas->SpaceFor(screenSize);
    if (UiRect* root = FirstRect(object)) CoverScreen(*root, *space);
  } else if (Object* parent = object.parent()) {
    space = LayOutDownTo(*parent, screenSize);
  }
  if (!space) return std::nullopt;
  if (UiRect* rect = FirstRect(object)) space = rect->Layout(*space);
  return space;
}

}  // namespace

std::vector<UiGraphic*> LayOutCanvases(glm::vec2 screenSize) { return UiLayout().LayOutCanvases(screenSize); }

void LayOutChain(UiRect& rect, glm::vec2 screenSize) { LayOutDownTo(rect.object(), screenSize); }

std::vector<UiGraphic*> UiLayout::LayOutCanvases(glm::vec2 screenSize) {
  std::vector<UiGraphic*> graphics;
  if (!World::HasCurrent()) return graphics;
  Refresh(World::Current());
  graphics.reserve(lastGraphics_);  // one allocation where growing one by one takes several
  for (Canvas* canvas : Canvas::EnabledInDrawOrder()) {
    const UiSpace root = canvas->SpaceFor(screenSize);
    Object& object = canvas->object();
    const Parts parts = PartsOf(object);
    if (UiRect* rect = RectOf(parts)) CoverScreen(*rect, root);
    LayOutObject(object, parts, root, graphics);
  }
  lastGraphics_ = graphics.size();
  return graphics;
}

bool UiLayout::HasNewParts() const {
  if (!World::HasCurrent()) return false;
  const World& world = World::Current();
  return &world != world_ || UiComponentChanges(world) != changes_;
}

void UiLayout::Refresh(const World& world) {
  changes_ = UiComponentChanges(world);
  const bool crowded = taken_ + components_.size() > kKeptBeyondVisited + 4 * visited_;
  visited_ = 0;
  if (&world == world_ && !slots_.empty() && !crowded) return;
  slots_.assign(kFirstSlots, Slot{});
  taken_ = 0;
  components_.clear();
  world_ = &world;
}

UiLayout::Parts UiLayout::PartsOf(const Object& object) {
  ++visited_;
  Slot* slot = &SlotOf(&object);
  if (!slot->object) {
    if (2 * (taken_ + 1) > slots_.size()) {
      Grow();
      slot = &SlotOf(&object);
    }
    slot->object = &object;
    ++taken_;
    Collect(object, *slot);
  } else if (slot->checkedAt != changes_) {
    const auto& components = object.components();
    const ComponentId last = components.empty() ? ComponentId{} : components.back()->id();
    if (components.size() != slot->componentCount || last != slot->lastComponent) Collect(object, *slot);
  }
  slot->checkedAt = changes_;
  return slot->parts;
}

// The object's rectangles, canvases and graphics, one kind after the other.
void UiLayout::Collect(const Object& object, Slot& slot) {
  const auto& components = object.components();
  Parts parts{static_cast<uint32_t>(components_.size())};
  for (const UiRole role : {UiRole::Rect, UiRole::Canvas, UiRole::Graphic}) {
    uint16_t& count = role == UiRole::Rect ? parts.rects : role == UiRole::Canvas ? parts.canvases : parts.graphics;
    for (const auto& component : components) {
      if (RoleOf(*component) != role) continue;
      components_.push_back(component.get());
      ++count;
    }
  }
  slot.parts = parts;
  slot.componentCount = components.size();
  slot.lastComponent = components.empty() ? ComponentId{} : components.back()->id();
}

UiLayout::Slot& UiLayout::SlotOf(const Object* object) {
  const size_t mask = slots_.size() - 1;
  for (size_t i = HashOf(object) & mask;; i = (i + 1) & mask) {
    if (slots_[i].object == object || !slots_[i].object) return slots_[i];
  }
}

void UiLayout::Grow() {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
  for (const Slot& slot : old) {
    if (slot.object) SlotOf(slot.object) = slot;
  }
}

// The object's rectangle: its first one not pending destruction.
UiRect* UiLayout::RectOf(const Parts& parts) const {
  for (uint32_t i = parts.first; i < parts.first + parts.rects; ++i) {
    if (!components_[i]->destroyPending()) return static_cast<UiRect*>(components_[i]);
  }
  return nullptr;
}

// An enabled canvas makes its object the root of a tree of its own.
bool UiLayout::IsRoot(const Parts& parts) const {
  const uint32_t first = parts.first + parts.rects;
  for (uint32_t i = first; i < first + parts.canvases; ++i) {
    if (!components_[i]->destroyPending() && components_[i]->enabled()) return true;
  }
  return false;
}

// The object's enabled graphics take its space and join the list.
void UiLayout::AddGraphics(const Parts& parts, const UiSpace& space, std::vector<UiGraphic*>& graphics) const {
  const uint32_t first = parts.first + parts.rects + parts.canvases;
  for (uint32_t i = first; i < first + parts.graphics; ++i) {
    auto* graphic = static_cast<UiGraphic*>(components_[i]);
    if (graphic->destroyPending() || !graphic->enabled()) continue;
    graphic->SetSpace(space);
    graphics.push_back(graphic);
  }
}

// An object without a UiRect lays its children out in its parent's space.
void UiLayout::LayOutObject(Object& object, const Parts& parts, const UiSpace& parent,
                            std::vector<UiGraphic*>& graphics) {
  UiRect* rect = RectOf(parts);
  const UiSpace& space = rect ? rect->Layout(parent) : parent;
  AddGraphics(parts, space, graphics);
  for (size_t i = 0; i < object.childCount(); ++i) {
    Object& child = *object.GetChild(i);
    if (!child.activeSelf()) continue;
    const Parts childParts = PartsOf(child);
    if (!IsRoot(childParts)) LayOutObject(child, childParts, space, graphics);
  }
}

}  // namespace engine
