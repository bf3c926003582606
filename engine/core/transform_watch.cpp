/*
 * Keeps the link between a watch and its single transform in step on both sides.
 */
#include "engine/core/transform_watch.h"

#include "engine/core/transform.h"

namespace engine {

void TransformWatch::Watch(Transform& transform) {
  Stop();
  transform_ = &transform;
  transform.AddWatch(*this);
}

void TransformWatch::Stop() {
  if (!transform_) return;
  transform_->RemoveWatch(*this);
  transform_ = nullptr;
}

}  // namespace engine
