/*
 * Each frame, turns its object part of the way toward the level direction from the base point to
 * the look target.
 */
#include "game/player/look_at_smooth_xz_code.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace washday {

void LookAtSmoothXZCode::Describe(engine::Fields<LookAtSmoothXZCode>& fields) {
  fields.Field("active", &LookAtSmoothXZCode::active)
      .Field("time", &LookAtSmoothXZCode::time)
      .Field("baseTransform", &LookAtSmoothXZCode::baseTransform)
      .Field("lookTransform", &LookAtSmoothXZCode::lookTransform);
}

void LookAtSmoothXZCode::Update() {
  if (!active || !lookTransform) return;
  // Without a base the direction is measured from the object itself; either way, it is this object
  // that turns.
  const glm::vec3 base = baseTransform ? baseTransform->transform().position() : transform().position();
  const glm::vec3 look = lookTransform->transform().position();
  if (glm::distance(look, base) < MIN_LOOK_DISTANCE) return;
  // Dropping the height difference keeps the object from tilting up or down.
  const glm::vec3 flat(look.x - base.x, 0.0f, look.z - base.z);
  // A target straight above or below the base gives no heading; keep the current one.
  if (glm::length(flat) < MIN_LOOK_DISTANCE) return;
  const glm::quat target = engine::LookRotation(flat);
  // At a rate of 5, a 0.02 s frame covers a tenth of the remaining turn; the clamp stops a long
  // frame from turning past the target.
  const float factor = std::clamp(world().time().deltaTime * time, 0.0f, 1.0f);
  transform().SetRotation(glm::slerp(transform().rotation(), target, factor));
}

}  // namespace washday
