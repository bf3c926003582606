/*
 * Drives one rewarded advert through its cycle: initialise the mediation service, load, show,
 * record the reward, load again. Start begins the initialisation, and the first initialised event
 * after it registers the advert handlers, requests an advert and loads the next scene. From then
 * on the service's events drive the state: a hidden or undisplayable advert leads to a new load at
 * once, a failed load to a delayed one. Play and reward are only recorded in two flags for outside
 * code to poll, while paid impressions go to the analytics component.
 */
#include "game/ads/max_code.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/app_settings.h"
#include "game/ads/firebase_analytics_code.h"
#include "game/services/ad_mediation.h"
#include "game/services/mobile_analytics.h"
#include "game/services/service_directory.h"

namespace washday {

void MaxCode::Describe(engine::Fields<MaxCode>& fields) {
  fields.Field("firebaseAnalyticsCode", &MaxCode::firebaseAnalyticsCode).Method("showDebugger", &MaxCode::showDebugger);
}

// The listener holds a Ref instead of a raw this, and skips the handler when get() yields null.
// The removal closure keeps a reference to the event itself, so it may run only while the service
// that owns the event exists; OnDestroy checks that.
template <class... Args>
void MaxCode::Listen(engine::Event<Args...>& event, void (MaxCode::*handler)(Args...)) {
  const engine::Ref<MaxCode> self(this);
  const int id = event.AddListener([self, handler](Args... args) {
    if (MaxCode* code = self.get()) (code->*handler)(args...);
  });
  removeListeners_.push_back([&event, id] { event.RemoveListener(id); });
}

// ---------------------------------------------------------------- start-up

void MaxCode::Start() {
  rewarded_dismissed = false;
  rewarded_playing = false;
  rewardedAdUnitId = engine::AppSettings().GetString("ads.rewarded_ad_unit_id");
  if (rewardedAdUnitId.empty()) engine::Log::Warning("MaxCode: the setting ads.rewarded_ad_unit_id is empty");
  sdk_ = services::ServiceDirectory::Require<services::AdMediation>("the ad mediation service");
  // Without a service nothing is subscribed, so this component does not load the "resource" scene.
  if (!sdk_) return;
  services::AdMediationEvents& events = sdk_->events();
  Listen(events.sdkInitialized, &MaxCode::SdkInitializedEvent);
  sdk_->SetSdkKey(engine::AppSettings().GetString("ads.sdk_key"));
  sdk_->InitializeSdk();
  // The boot goes on only once the service answers, even when the consent step started it already.
  Listen(events.sdkInitialized, &MaxCode::OnSdkInitializedForBoot);
}

void MaxCode::OnSdkInitializedForBoot(const services::SdkConfiguration& /*configuration*/) {
  // Later initialisations (the consent switches) must not register the handlers twice.
  if (booted_) return;
  // Set before initSdk and the scene load, so an initialised event raised during either cannot run
  // the boot again.
  booted_ = true;
  initSdk();
  world().scenes().LoadScene("resource");
}

// Needs sdk_ to be set, since it is dereferenced unchecked; the boot handler that calls this is
// registered only after Start has found the service. The handlers go in before the first
// LoadRewardedAd, so that its outcome finds a listener.
void MaxCode::initSdk() {
  services::AdMediationEvents& events = sdk_->events();
  Listen(events.rewardedAdRevenuePaid, &MaxCode::OnAdRevenuePaidEvent);
  engine::Log::Info("###:Max:initSdk");
  Listen(events.rewardedAdLoaded, &MaxCode::OnRewardedAdLoadedEvent);
  Listen(events.rewardedAdLoadFailed, &MaxCode::OnRewardedAdFailedEvent);
  Listen(events.rewardedAdFailedToDisplay, &MaxCode::OnRewardedAdFailedToDisplayEvent);
  Listen(events.rewardedAdDisplayed, &MaxCode::OnRewardedAdDisplayedEvent);
  Listen(events.rewardedAdClicked, &MaxCode::OnRewardedAdClickedEvent);
  Listen(events.rewardedAdHidden, &MaxCode::OnRewardedAdHiddenEvent);
  Listen(events.rewardedAdReceivedReward, &MaxCode::OnRewardedAdReceivedRewardEvent);
  LoadRewardedAd();
}

void MaxCode::OnDestroy() {
  // Only a service that is still provided still holds the handlers.
  if (sdk_ && services::ServiceDirectory::Find<services::AdMediation>() == sdk_) {
    // These closures reach into the service's events, so for a service that was withdrawn or
    // replaced they are discarded below without being run.
    for (const auto& remove : removeListeners_) remove();
  }
  removeListeners_.clear();
  // With sdk_ null the later operations are harmless: checkRewarded answers false, and showing or
  // loading does nothing.
  sdk_ = nullptr;
}

// ---------------------------------------------------------------- operations the game calls

bool MaxCode::checkRewarded(bool isIgnored) {
  engine::Log::Info("###:Max:checkRewarded");
  // A false answer makes GameCode::RequestReward call FinishReward at once, so ignoring adverts
  // grants the reward without one.
  if (isIgnored || !sdk_) return false;
  return sdk_->IsRewardedAdReady(rewardedAdUnitId);
}

void MaxCode::showRewarded() {
  engine::Log::Info("###:Max:reward_show");
  // Returning before the flags change matters: with rewarded_playing set and no advert shown, no
  // hidden event would come to clear it.
  if (!sdk_ || !sdk_->IsRewardedAdReady(rewardedAdUnitId)) return;
  // Both flags are set before the show call, so events raised during it are not overwritten, and a
  // reward mark left from an earlier advert does not count for this one.
  rewarded_dismissed = false;
  rewarded_playing = true;
  sdk_->ShowRewardedAd(rewardedAdUnitId);
}

void MaxCode::LoadRewardedAd() {
  if (sdk_) sdk_->LoadRewardedAd(rewardedAdUnitId);
}

void MaxCode::showDebugger() {
  if (sdk_) sdk_->ShowMediationDebugger();
}

// ---------------------------------------------------------------- handlers

void MaxCode::SdkInitializedEvent(const services::SdkConfiguration& /*configuration*/) {
  engine::Log::Info("###:Max:SdkInitializedEvent");
}

void MaxCode::OnRewardedAdLoadedEvent(const std::string& /*adUnitId*/, const services::AdInfo& /*adInfo*/) {}

void MaxCode::OnRewardedAdFailedEvent(const std::string& /*adUnitId*/, const services::AdError& error) {
  engine::Log::Debug("MaxCode: no rewarded advert (error " + std::to_string(error.code) + "); trying again in " +
                     std::to_string(static_cast<int>(RELOAD_SECONDS)) + " s");
  // Each failed load schedules one more try, so the attempts go on at this fixed delay until a
  // load succeeds.
  Invoke(&MaxCode::LoadRewardedAd, RELOAD_SECONDS);
}

void MaxCode::OnRewardedAdFailedToDisplayEvent(const std::string& /*adUnitId*/, const services::AdError& error,
                                               const services::AdInfo& /*adInfo*/) {
  engine::Log::Warning("MaxCode: the rewarded advert failed to display (error " + std::to_string(error.code) + ")");
  // Nothing is on screen, and no hidden event follows a failed display: the game must not wait for one.
  rewarded_playing = false;
  LoadRewardedAd();
}

void MaxCode::OnRewardedAdDisplayedEvent(const std::string& /*adUnitId*/, const services::AdInfo& /*adInfo*/) {}

void MaxCode::OnRewardedAdClickedEvent(const std::string& /*adUnitId*/, const services::AdInfo& /*adInfo*/) {}

// Ends the playing state but leaves rewarded_dismissed alone, so the reward mark survives
// whichever of the two events comes first. The shown advert is used up, hence the new load.
void MaxCode::OnRewardedAdHiddenEvent(const std::string& /*adUnitId*/, const services::AdInfo& /*adInfo*/) {
  engine::Log::Info("###:Max:OnRewardedAdHiddenEvent");
  rewarded_playing = false;
  LoadRewardedAd();
}

void MaxCode::OnRewardedAdReceivedRewardEvent(const std::string& /*adUnitId*/, const services::AdReward& /*reward*/,
                                              const services::AdInfo& /*adInfo*/) {
  engine::Log::Info("###:Max:OnRewardedAdReceivedRewardEvent");
  // Only a mark: the reward itself is granted elsewhere, by code that reads this flag.
  rewarded_dismissed = true;
}

// ---------------------------------------------------------------- revenue

std::string MaxCode::RevenueEventName(std::string_view countryCode) {
  // Lower-casing goes through unsigned char because std::tolower is undefined for negative char
  // values. "JP" gives "ad_impression_revenue_jp"; "de" and an empty code both give
  // "ad_impression_revenue_ww".
  std::string lower(countryCode);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return "ad_impression_revenue_" + (lower == "jp" || lower == "us" ? lower : std::string("ww"));
}

void MaxCode::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const services::AdInfo& adInfo) {
  // The flag limits the warning to one per component, however many impressions follow.
  if (!firebaseAnalyticsCode) {
    if (!warnedNoAnalytics_) engine::Log::Warning("MaxCode: no FirebaseAnalyticsCode is set; ad revenue is not sent");
    warnedNoAnalytics_ = true;
    return;
  }
  using services::MobileAnalytics;
  const std::string country = sdk_ ? sdk_->GetSdkConfiguration().countryCode : std::string();
  // Names and values pair up by index, so an entry added to one list needs its partner at the same
  // position in the other; SendEvent drops whatever is left unpaired.
  const std::vector<std::string> names = {std::string(MobileAnalytics::kValueParameter),
                                          std::string(MobileAnalytics::kCurrencyParameter),
                                          "countory_code",
                                          "network_name",
                                          "ad_unit_identifier",
                                          "placement",
                                          "network_placement",
                                          "adformat"};
  const std::vector<services::AnalyticsValue> values = {
      adInfo.revenue,   std::string("USD"),      country,        adInfo.networkName, adInfo.adUnitIdentifier,
      adInfo.placement, adInfo.networkPlacement, adInfo.adFormat};
  // The same parameters go out twice, first under the country's event name and then under the
  // service's general impression event.
  firebaseAnalyticsCode->SendEvent(RevenueEventName(country), names, values);
  firebaseAnalyticsCode->SendEvent(std::string(MobileAnalytics::kAdImpressionEvent), names, values);
}

}  // namespace washday
