#pragma once
// Makes the analytics senders known to the scene files.
#include "engine/data/component_registry.h"

namespace washday {

// Registers "GACode", "FirebaseAnalyticsCode" and "TenjinCode".
void RegisterAdsAnalyticsComponents(engine::ComponentRegistry& registry);

}  // namespace washday
