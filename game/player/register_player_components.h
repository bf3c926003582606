#pragma once
// Makes the player's components known to the scene files.
#include "engine/data/component_registry.h"

namespace washday {

// MyselfCode, MySelfCollision, PumpCode, the body's followers and the skinned mesh, the
// camera's chaser, and the dirt drop point the pour plays at; a second call adds nothing.
void RegisterPlayerComponents(engine::ComponentRegistry& registry);

}  // namespace washday
