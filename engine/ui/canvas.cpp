/*
 * Keeps the enabled canvases in one static roster and works out how each maps onto a screen.
 * OnEnable and OnDisable maintain the roster, EnabledInDrawOrder filters and sorts a fresh list
 * from it, and SpaceFor builds a canvas's rectangle and transform from ScaleFor.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/ui/component_roster.h"

namespace engine {
namespace {

ComponentRoster<Canvas>& Enabled() {
  static ComponentRoster<Canvas> canvases;
  return canvases;
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& f) {
  f.Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("sortOrder", &Canvas::sortOrder);
}

void Canvas::OnEnable() { Enabled().Add(*this); }

void Canvas::OnDisable() { Enabled().Remove(*this); }

float Canvas::ScaleFor(glm::vec2 screenSize, glm::vec2 referenceResolution, float matchWidthOrHeight) {
  // A side of zero would make the logarithms infinite, and SpaceFor divides by the result, so such
  // sizes get scale 1.
  if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
    return 1.0f;
  }
  // Blending the logarithms keeps a 2× wider and 2× taller screen symmetric about match 0.5.
  const float byWidth = std::log2(screenSize.x / referenceResolution.x);
  const float byHeight = std::log2(screenSize.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With match 0.5, a screen twice the reference width and half its height gives 1 and -1, which
  // blend to 0 and so to scale 1.
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

UiSpace Canvas::SpaceFor(glm::vec2 screenSize) const {
  UiSpace space;
  space.canvasScale = ScaleFor(screenSize, referenceResolution, matchWidthOrHeight);
  const glm::vec2 size = screenSize / space.canvasScale;
  space.rect = {-size * 0.5f, size * 0.5f};
  // A point is scaled first and then moved, so rect.min lands on screen (0, 0) and rect.max on
  // screenSize.
  space.toScreen = glm::scale(glm::translate(glm::mat3(1.0f), screenSize * 0.5f), glm::vec2(space.canvasScale));
  return space;
}

std::vector<Canvas*> Canvas::EnabledInDrawOrder() {
  std::vector<Canvas*> canvases = Enabled().Resolve();
  std::erase_if(canvases, [](Canvas* canvas) { return !canvas->isActiveAndEnabled() || canvas->destroyPending(); });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

}  // namespace engine
