#pragma once
// The user interface's part of every frame. At BeginFrame (add it after the
// window system, which feeds the input) it routes the pointer to buttons and
// sliders, laying out the canvases when a press or release looks for an element;
// at Render it lays them out and builds the screen-space draw list of every
// visible canvas and the world-space list of the world labels, for the renderer
// to draw. A run without a renderer turns the draw lists off, and lays out only
// for the pointer, for callers that ask (LayOut, Raycast) and when UI parts are
// made or freed.
#include <glm/ext/vector_int2.hpp>
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/world_draw_list.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class UiSystem : public System {
 public:
  void BeginFrame(World& world) override;
  void Render(World& world) override;

  // Whether Render builds the draw lists (on unless turned off).
  void SetDrawing(bool on) { drawing_ = on; }
  // This frame's screen-space quads, in drawing order (pixels, origin top-left).
  const DrawList2D& drawList() const { return drawList_; }
  // This frame's world-space label quads.
  const WorldDrawList& worldDrawList() const { return worldDrawList_; }
  // The top-most raycast target at a screen point (pixels, origin bottom-left), laid out
  // anew unless a layout is held.
  UiGraphic* Raycast(glm::vec2 screenPoint) const;
  // Lays the screen out now, unless a layout is held already: the elements' places are then
  // the ones a raycast sees.
  void LayOut() const;

  // While the returned hold lives, raycasts share one layout: for a caller that asks many
  // while nothing on screen changes (the autopilot looking over the buttons of a frame).
  // A layout held by a system that runs before this one in a frame's BeginFrame is also
  // the one this frame's pointer is routed on: a press lands on what its maker saw.
  class LayoutHold {
   public:
    explicit LayoutHold(const UiSystem& ui);
    LayoutHold(const LayoutHold&) = delete;
    LayoutHold& operator=(const LayoutHold&) = delete;
    ~LayoutHold() { ui_.holding_ = false; }

   private:
    const UiSystem& ui_;
  };
  [[nodiscard]] LayoutHold HoldLayout() const { return LayoutHold(*this); }

 private:
  static glm::vec2 ScreenSize();
  // The layout held earlier in this frame, if any, else a new one.
  std::vector<UiGraphic*> LayoutForRouting(const World& world);
  // The held layout, made on first use.
  const std::vector<UiGraphic*>& HeldLayout() const;

  PointerRouter router_;
  mutable UiLayout layout_;  // keeps each object's UI components between frames
  bool drawing_ = true;
  mutable bool holding_ = false;
  mutable std::optional<std::vector<UiGraphic*>> held_;  // the layout raycasts share while held
  mutable long heldFrame_ = -1;                          // the frame it was made in
  DrawList2D drawList_;
  WorldDrawList worldDrawList_;
};

}  // namespace engine
