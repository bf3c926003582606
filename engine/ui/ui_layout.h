#pragma once
// Lays out every enabled canvas over the screen and lists what it draws.
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class Component;
class Object;
class UiRect;
class World;

// Places every active UI element of the enabled canvases (parents first) and returns
// their enabled graphics in drawing order: canvases by sort order, within one a parent
// before its children and a child before its later siblings; the last is on top.
// A canvas below another canvas is its own root, laid out over the whole screen.
std::vector<UiGraphic*> LayOutCanvases(glm::vec2 screenSize);
// Places one element and those above it up to its canvas as the whole layout would, and
// nothing else; nothing at all when it is under no enabled canvas.
void LayOutChain(UiRect& rect, glm::vec2 screenSize);

// The same layout for a caller that makes it every frame: each object's UI components
// are found once and kept, instead of looking over every component of every shown object
// each time. They are looked for again when the object's components have changed: while
// no UI component is made or freed in the world none has; otherwise the object's count of
// components and the id of its last one tell (components are added at the end, and ids
// are never reused).
class UiLayout {
 public:
  std::vector<UiGraphic*> LayOutCanvases(glm::vec2 screenSize);
  // Whether UI components were made or freed in the current world since the last layout
  // (true before the first): new screens whose elements have no places yet.
  bool HasNewParts() const;

 private:
  // Where one object's UI components lie in components_: its rectangles, then its canvases,
  // then its graphics, each in the order the object holds them. Those pending destruction
  // are kept and passed over as the layout reads them.
  struct Parts {
    uint32_t first = 0;
    uint16_t rects = 0;
    uint16_t canvases = 0;
    uint16_t graphics = 0;
  };
  // One place of an open-addressing table from objects to their parts: the layout looks
  // an object up every frame, and a flat table keeps those look-ups in a few cache lines.
  struct Slot {
    const Object* object = nullptr;
    Parts parts;
    uint64_t checkedAt = 0;  // the world's count of UI component changes when last known current
    size_t componentCount = 0;
    ComponentId lastComponent;
  };

  Parts PartsOf(const Object& object);
  void Collect(const Object& object, Slot& slot);
  Slot& SlotOf(const Object* object);
  void Grow();
  // Notes the world's changes; starts the table anew for another world or once it holds
  // many objects gone since.
  void Refresh(const World& world);
  UiRect* RectOf(const Parts& parts) const;
  bool IsRoot(const Parts& parts) const;
  void AddGraphics(const Parts& parts, const UiSpace& space, std::vector<UiGraphic*>& graphics) const;
  void LayOutObject(Object& object, const Parts& parts, const UiSpace& parent, std::vector<UiGraphic*>& graphics);

  std::vector<Slot> slots_;  // a power of two of them, at most half taken
  size_t taken_ = 0;
  std::vector<Component*> components_;
  const World* world_ = nullptr;
  uint64_t changes_ = 0;  // made and freed UI components of world_ so far
  size_t visited_ = 0;    // objects the last layout looked up
  size_t lastGraphics_ = 0;
};

}  // namespace engine
