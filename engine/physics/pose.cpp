/*
 * Reads world poses from transforms and tells whether all their components are finite.
 */
#include "engine/physics/pose.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

Pose Pose::Of(const Transform& transform) {
  return {transform.position(), transform.rotation(), transform.lossyScale()};
}

Pose Pose::SafeOf(const Transform& transform) {
  const Pose pose = Of(transform);
  // One bad component drops the whole pose: a NaN in scale.x also resets a good position to the
  // origin.
  return pose.IsFinite() ? pose : Pose{};
}

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(const glm::quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

bool Pose::IsFinite() const {
  // Unqualified, the name would find only this member, which takes no arguments.
  return engine::IsFinite(position) && engine::IsFinite(rotation) && engine::IsFinite(scale);
}

}  // namespace engine
