#pragma once
// One paid ad impression as the ad mediation service reports it, and the feed of
// those reports that other services (attribution) subscribe to.
#include <string>

#include "engine/core/event.h"

namespace washday::services {

struct AdImpression {
  std::string networkName;
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string placement;
  std::string networkPlacement;
  std::string countryCode;
  double revenue = 0.0;  // in US dollars
};

// The ad mediation service invokes it for every paid impression.
using AdImpressionFeed = engine::Event<const AdImpression&>;

}  // namespace washday::services
