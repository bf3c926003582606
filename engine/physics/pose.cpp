#include "engine/physics/pose.h"

#include "engine/core/transform.h"

namespace engine {

Pose Pose::Of(const Transform& transform) {
  return {transform.position(), transform.rotation(), transform.lossyScale()};
}

}  // namespace engine
