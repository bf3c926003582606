#pragma once
// The user interface's part of every frame. At BeginFrame (add it after the
// window system, which feeds the input) it lays out the canvases and routes the
// pointer to buttons and sliders; at Render it builds the screen-space draw list
// of every visible canvas and the world-space list of the world labels, for the
// renderer to draw. Headless runs build the same lists: they are the layout's truth.
#include <glm/ext/vector_int2.hpp>

#include "engine/core/system.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/world_draw_list.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class UiSystem : public System {
 public:
  void BeginFrame(World& world) override;
  void Render(World& world) override;

  // This frame's screen-space quads, in drawing order (pixels, origin top-left).
  const DrawList2D& drawList() const { return drawList_; }
  // This frame's world-space label quads.
  const WorldDrawList& worldDrawList() const { return worldDrawList_; }
  // The top-most raycast target at a screen point (pixels, origin bottom-left), laid out anew.
  UiGraphic* Raycast(glm::vec2 screenPoint) const;

 private:
  static glm::vec2 ScreenSize();

  PointerRouter router_;
  DrawList2D drawList_;
  WorldDrawList worldDrawList_;
};

}  // namespace engine
