#pragma once
// Makes the dirt-layout bakers known to scene files: "CreateBushCode0" …
// "CreateBushCode3". Only the content tools (and the tests of scenes that hold
// bakers) call this; the game never runs a baker.
#include "engine/data/component_registry.h"

namespace washday {

void RegisterBakerComponents(engine::ComponentRegistry& registry);

}  // namespace washday
