/*
 * Registers the advert component and hands the same registry on for the analytics senders.
 */
#include "game/ads/ads_components.h"

#include "game/ads/ads_analytics_components.h"
#include "game/ads/max_code.h"

namespace washday {

void RegisterAdsComponents(engine::ComponentRegistry& registry) {
  registry.Register<MaxCode>("MaxCode");
  RegisterAdsAnalyticsComponents(registry);
}

}  // namespace washday
