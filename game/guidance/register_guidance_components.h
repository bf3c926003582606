#pragma once
// Registers the guidance components (progress gauge, tutorial marks, annotations, the
// upgrade station's and the client's triggers, the client).
#include "engine/data/component_registry.h"

namespace washday {

void RegisterGuidanceComponents(engine::ComponentRegistry& registry);

}  // namespace washday
