#pragma once
// Makes the components that carry the app from boot to play known to the scene files.
#include "engine/data/component_registry.h"

namespace washday {

// Registers "ConnectionCode", "DontDestroyCode", "ResourceCode", "NextDayCode",
// "MoveCode", "LapSceneCode", "NetworkErrorWindowCode" and "StageSelectDebug".
void RegisterSceneFlowComponents(engine::ComponentRegistry& registry);

}  // namespace washday
