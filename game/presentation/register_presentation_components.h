#pragma once
// Makes the sound, vibration, utility and decorative components known to the scene files.
#include "engine/data/component_registry.h"

namespace washday {

void RegisterPresentationComponents(engine::ComponentRegistry& registry);

}  // namespace washday
