#pragma once
// How the local ad mediation stand-in behaves, read from the "ads.*" settings:
//   ads.init_seconds             delay of the initialised event (default 0.5)
//   ads.load_seconds             time a load takes (default 1.0)
//   ads.fill_rate                share of loads that find an advert, 0 … 1 (default 1)
//   ads.display_failure_rate     share of shows that fail to display, 0 … 1 (default 0)
//   ads.seed                     seed of the fill and display draws (default 1)
//   ads.advert_seconds           length of the simulated advert (default 5)
//   ads.revenue_per_impression   US dollars each shown advert earns (default 0.01)
//   ads.country                  the configuration's country code (default "US")
//   ads.network_name             the network named in the ad info (default "Local")
//   ads.reward_after_hide        report the reward a frame after the hiding rather than before it
//   ads.close_on_pause           an advert on screen is closed, unpaid, when the app pauses
#include <cstdint>
#include <string>

#include "engine/platform/settings.h"

namespace washday::services {

struct AdMediationSettings {
  float initSeconds = 0.5f;
  float loadSeconds = 1.0f;
  float fillRate = 1.0f;
  float displayFailureRate = 0.0f;
  uint32_t seed = 1;
  float advertSeconds = 5.0f;
  double revenuePerImpression = 0.01;
  std::string countryCode = "US";
  std::string networkName = "Local";
  bool rewardAfterHide = false;
  bool closeOnPause = false;

  // The values of the settings; out-of-range numbers are clamped with a warning.
  static AdMediationSettings From(const engine::Settings& settings);
};

}  // namespace washday::services
