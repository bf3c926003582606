/*
 * Binds each analytics sender class to the type name under which the registry knows it, with one
 * Register call per class.
 */
#include "game/ads/ads_analytics_components.h"

#include "game/ads/firebase_analytics_code.h"
#include "game/ads/ga_code.h"
#include "game/ads/tenjin_code.h"

namespace washday {

void RegisterAdsAnalyticsComponents(engine::ComponentRegistry& registry) {
  registry.Register<GACode>("GACode");
  registry.Register<FirebaseAnalyticsCode>("FirebaseAnalyticsCode");
  registry.Register<TenjinCode>("TenjinCode");
}

}  // namespace washday
