#pragma once
// The game's one connection to the ad mediation service. It starts the service at
// boot and loads the scene "resource" once the service reports itself initialised,
// keeps one rewarded advert loaded, shows it on request, and reports through two
// flags whether an advert is on screen and whether it has paid; GameCode reads them
// every frame. Every paid impression becomes two revenue events.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "game/services/ad_mediation_events.h"

namespace washday {

namespace services {
class AdMediation;
}
class FirebaseAnalyticsCode;

class MaxCode : public engine::Component {
 public:
  // Seconds between a failed load and the next try.
  static constexpr float RELOAD_SECONDS = 3.0f;

  bool rewarded_dismissed = false;  // the last advert paid and its reward is not granted yet
  bool rewarded_playing = false;    // a rewarded advert is on screen
  std::string rewardedAdUnitId;
  engine::Ref<FirebaseAnalyticsCode> firebaseAnalyticsCode;

  static void Describe(engine::Fields<MaxCode>& fields);

  // Starts the service and waits for its initialised event to go on with the boot.
  void Start() override;
  void OnDestroy() override;

  // Whether a rewarded advert is ready; false whenever isIgnored (debug builds pass true).
  bool checkRewarded(bool isIgnored);
  // Shows the ready advert and marks it playing; without one nothing changes.
  void showRewarded();
  // Asks the service for the next rewarded advert.
  void LoadRewardedAd();
  void setRewardedDismissed(bool dismissed) { rewarded_dismissed = dismissed; }
  bool checkRewardedDismissed() const { return rewarded_dismissed; }
  void setRewardedPlaying(bool playing) { rewarded_playing = playing; }
  bool checkRewardedPlaying() const { return rewarded_playing; }
  // Opens the service's mediation debugger (for a debug button).
  void showDebugger();

  // The name of the revenue event for a country code: "ad_impression_revenue_jp" or
  // "…_us" for those two countries (in any case), "…_ww" for every other.
  static std::string RevenueEventName(std::string_view countryCode);

  // ---- Handlers of the service's events ----
  void SdkInitializedEvent(const services::SdkConfiguration& configuration);
  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
  void OnRewardedAdFailedEvent(const std::string& adUnitId, const services::AdError& error);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const services::AdError& error,
                                        const services::AdInfo& adInfo);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
  void OnRewardedAdHiddenEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const services::AdReward& reward,
                                       const services::AdInfo& adInfo);
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const services::AdInfo& adInfo);

 private:
  void OnSdkInitializedForBoot(const services::SdkConfiguration& configuration);
  void initSdk();
  // Registers a handler that is dropped with this component.
  template <class... Args>
  void Listen(engine::Event<Args...>& event, void (MaxCode::*handler)(Args...));

  services::AdMediation* sdk_ = nullptr;
  std::vector<std::function<void()>> removeListeners_;
  bool booted_ = false;
  bool warnedNoAnalytics_ = false;
};

}  // namespace washday
