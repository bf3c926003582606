/*
 * Moves and fades the number by the share of its life that has passed, then destroys its object.
 */
#include "game/presentation/floating_number_code.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace washday {

void FloatingNumberCode::Describe(engine::Fields<FloatingNumberCode>& fields) {
  fields.Field("rise", &FloatingNumberCode::rise).Field("seconds", &FloatingNumberCode::seconds);
}

void FloatingNumberCode::Start() {
  // The climb is measured from here, so the object must be placed before Start; Update overwrites
  // a later change of y.
  if (const auto* rect = GetComponent<engine::UiRect>()) startY_ = rect->anchoredPosition.y;
}

void FloatingNumberCode::Update() {
  elapsed += world().time().deltaTime;
  const float t = std::clamp(elapsed / std::max(seconds, 1e-3f), 0.0f, 1.0f);
  // Eases out: quick at first, settling as it fades.
  if (auto* rect = GetComponent<engine::UiRect>())
    rect->anchoredPosition.y = startY_ + rise * (1.0f - (1.0f - t) * (1.0f - t));
  // Capped at 1 for the first half: t = 0.25 gives 1.5, drawn as 1, and t = 0.75 gives 0.5.
  if (auto* text = GetComponent<engine::UiText>()) text->color.a = std::min(1.0f, 2.0f * (1.0f - t));
  if (t >= 1.0f) world().Destroy(object());
}

}  // namespace washday
