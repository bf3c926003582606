#pragma once
// Registers the clean-area trigger and its three reactions for the scene files.
#include "engine/data/component_registry.h"

namespace washday {

void RegisterCleanAreaComponents(engine::ComponentRegistry& registry);

}  // namespace washday
