#include "engine/ui/ui_graphic.h"

namespace engine {

bool UiGraphic::Contains(glm::vec2 screenPoint) const {
  const UiRect* rect = uiRect();
  return rect && rect->laidOut() && rect->ContainsScreenPoint(screenPoint);
}

}  // namespace engine
