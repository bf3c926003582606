#pragma once
// What the ad mediation service reports, and the events it reports it through.
// Every event is delivered on the main thread, in a later frame than the call
// that caused it.
#include <string>

#include "engine/core/event.h"

namespace washday::services {

// The service's configuration, known once it reports itself initialised.
struct SdkConfiguration {
  std::string countryCode;  // two letters as the service gives them ("JP", "DE")
};

// The advert an event is about.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "REWARDED"
  std::string networkName;
  std::string networkPlacement;
  std::string placement;  // empty when shown without a placement
  double revenue = 0.0;   // in US dollars; known from the display on
};

// Why a load or a display failed.
struct AdError {
  enum Code {
    NoFill = 204,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    DisplayFailed = -4205,
    NotInitialized = -5601,
  };
  int code = 0;
  std::string message;
};

// The reward a rewarded advert pays (the game ignores both values).
struct AdReward {
  std::string label;
  int amount = 0;
};

// The events of the rewarded format, of initialisation and of revenue.
struct AdMediationEvents {
  engine::Event<const SdkConfiguration&> sdkInitialized;
  engine::Event<const std::string&, const AdInfo&> rewardedAdLoaded;
  engine::Event<const std::string&, const AdError&> rewardedAdLoadFailed;
  engine::Event<const std::string&, const AdError&, const AdInfo&> rewardedAdFailedToDisplay;
  engine::Event<const std::string&, const AdInfo&> rewardedAdDisplayed;
  engine::Event<const std::string&, const AdInfo&> rewardedAdClicked;
  engine::Event<const std::string&, const AdInfo&> rewardedAdHidden;
  engine::Event<const std::string&, const AdReward&, const AdInfo&> rewardedAdReceivedReward;
  engine::Event<const std::string&, const AdInfo&> rewardedAdRevenuePaid;
};

}  // namespace washday::services
