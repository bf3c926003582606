#include "engine/ui/ui_system.h"

#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/render_target.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/world_text.h"

namespace engine {
namespace {

long CurrentFrame() { return World::HasCurrent() ? World::Current().time().frameCount : -1; }

}  // namespace

UiSystem::LayoutHold::LayoutHold(const UiSystem& ui) : ui_(ui) {
  ui_.holding_ = true;
  ui_.held_.reset();  // each hold looks at the screen as it is now
}

glm::vec2 UiSystem::ScreenSize() { return glm::vec2(RenderTarget::Instance().size()); }

// Undrawn frames lay out only for the pointer, for callers that ask, and when UI parts were
// made or freed, so that new screens have places from their first frame on; the elements
// that keep their place are placed every frame, as a drawn frame's layout would.
void UiSystem::BeginFrame(World& world) {
  std::optional<std::vector<UiGraphic*>> routed;
  if (!drawing_ && layout_.HasNewParts()) routed = LayoutForRouting(world);
  if (!drawing_ && !routed) {
    for (UiRect* rect : UiRect::KeptPlaced()) LayOutChain(*rect, ScreenSize());
  }
  router_.Route(Input::Instance(), [&]() -> const std::vector<UiGraphic*>& {
    if (!routed) routed = LayoutForRouting(world);
    return *routed;
  });
}

std::vector<UiGraphic*> UiSystem::LayoutForRouting(const World& world) {
  std::optional<std::vector<UiGraphic*>> held = std::exchange(held_, std::nullopt);
  if (held && heldFrame_ == world.time().frameCount) return std::move(*held);
  return layout_.LayOutCanvases(ScreenSize());
}

// Laid out again: this frame's updates may have moved, shown or hidden elements.
void UiSystem::Render(World& /*world*/) {
  if (!drawing_) return;
  const glm::vec2 screen = ScreenSize();
  drawList_.Clear();
  UiDrawTarget target(drawList_, screen.y);
  for (UiGraphic* graphic : layout_.LayOutCanvases(screen)) graphic->Draw(target);
  worldDrawList_.Clear();
  for (WorldText* label : WorldText::Enabled()) {
    if (label->isActiveAndEnabled()) label->Draw(worldDrawList_);
  }
}

UiGraphic* UiSystem::Raycast(glm::vec2 screenPoint) const {
  if (!holding_) return PointerRouter::Raycast(layout_.LayOutCanvases(ScreenSize()), screenPoint);
  return PointerRouter::Raycast(HeldLayout(), screenPoint);
}

void UiSystem::LayOut() const {
  if (holding_) HeldLayout();
  else layout_.LayOutCanvases(ScreenSize());
}

const std::vector<UiGraphic*>& UiSystem::HeldLayout() const {
  if (!held_) {
    held_ = layout_.LayOutCanvases(ScreenSize());
    heldFrame_ = CurrentFrame();
  }
  return *held_;
}

}  // namespace engine
