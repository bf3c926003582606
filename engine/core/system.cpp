/*
 * Unhooks a dying system from its world, unless the world went first.
 */
#include "engine/core/system.h"

#include "engine/core/world.h"

namespace engine {

System::~System() {
  if (world_) world_->RemoveSystem(*this);
}

}  // namespace engine
