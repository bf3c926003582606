#pragma once
// Registers the tracking-consent components with the scene loader.
#include "engine/data/component_registry.h"

namespace washday {

void RegisterConsentComponents(engine::ComponentRegistry& registry);

}  // namespace washday
