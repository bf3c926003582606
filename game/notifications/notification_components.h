#pragma once
// Registers the reminder components with the scene loader.
#include "engine/data/component_registry.h"

namespace washday {

void RegisterNotificationComponents(engine::ComponentRegistry& registry);

}  // namespace washday
