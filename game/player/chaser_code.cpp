/*
 * Places its object on the target at the start, then moves it part of the remaining way each
 * frame.
 */
#include "game/player/chaser_code.h"

#include <algorithm>

namespace washday {

void ChaserCode::Describe(engine::Fields<ChaserCode>& fields) {
  fields.Field("target", &ChaserCode::target).Field("followRate", &ChaserCode::followRate);
}

void ChaserCode::Start() {
  if (target) transform().SetPosition(target->transform().position());
}

void ChaserCode::LateUpdate() {
  if (!target) return;
  const glm::vec3 position = transform().position();
  // At rate 6, a 1/60 s frame closes a tenth of the gap; the clamp keeps a long frame from
  // overshooting the target.
  const float share = std::clamp(world().time().deltaTime * followRate, 0.0f, 1.0f);
  transform().SetPosition(position + (target->transform().position() - position) * share);
}

}  // namespace washday
