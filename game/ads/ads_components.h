#pragma once
// Makes every component of the ads folder known to the scene files.
#include "engine/data/component_registry.h"

namespace washday {

// Registers "MaxCode" and the analytics senders ("GACode", "FirebaseAnalyticsCode", "TenjinCode").
void RegisterAdsComponents(engine::ComponentRegistry& registry);

}  // namespace washday
