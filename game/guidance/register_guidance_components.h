#pragma once
// Registers the guidance components (progress gauge, tutorial marks, annotations).
#include "engine/data/component_registry.h"

namespace washday {

void RegisterGuidanceComponents(engine::ComponentRegistry& registry);

}  // namespace washday
