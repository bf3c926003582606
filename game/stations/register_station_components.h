#pragma once
// Registers the station components (dust boxes, pickups, energy items) with the scene loader.
#include "engine/data/component_registry.h"

namespace washday {

void RegisterStationComponents(engine::ComponentRegistry& registry);

}  // namespace washday
