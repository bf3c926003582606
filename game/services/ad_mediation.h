#pragma once
// The ad mediation service as the game sees it: a key and an asynchronous
// initialisation, rewarded adverts loaded, tested and shown by ad unit id, the
// privacy flags the tracking consent sets, and a debugger for developers. Only
// the rewarded format exists in this game.
#include <string_view>

#include "game/services/ad_mediation_events.h"

namespace washday::services {

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  // The key the service is started with; give it before InitializeSdk.
  virtual void SetSdkKey(std::string_view sdkKey) = 0;
  // Starts the service; sdkInitialized follows later, for every call, also once it is running.
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  // The configuration; empty until the service is initialised.
  virtual SdkConfiguration GetSdkConfiguration() const = 0;

  // Privacy flags, sent with every later request.
  virtual void SetHasUserConsent(bool hasUserConsent) = 0;
  virtual bool HasUserConsent() const = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual bool IsDoNotSell() const = 0;
  virtual void SetIsAgeRestrictedUser(bool ageRestricted) = 0;
  virtual bool IsAgeRestrictedUser() const = 0;

  // Asks for a rewarded advert; rewardedAdLoaded or rewardedAdLoadFailed answers.
  virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
  // Whether a loaded advert waits to be shown.
  virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
  // Shows the loaded advert full screen; its events follow (displayed, revenue, reward,
  // hidden), or rewardedAdFailedToDisplay when it cannot be shown.
  virtual void ShowRewardedAd(std::string_view adUnitId, std::string_view placement = {},
                              std::string_view customData = {}) = 0;

  // Opens the mediation debugger: what the service knows about its set-up and adverts.
  virtual void ShowMediationDebugger() = 0;

  // The events the game registers its handlers with.
  virtual AdMediationEvents& events() = 0;
};

}  // namespace washday::services
