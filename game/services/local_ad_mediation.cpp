/*
 * Plays the ad mediation service locally: it answers requests with delayed events and puts a
 * simulated advert on screen. Start-up marks the service initialised, a load then makes an ad unit
 * ready after a delay, and a show uses that advert up and presents it. Outcomes are posted to the
 * main-thread queue, so handlers don't run inside the call that caused them. showing_ holds the
 * one advert on screen until it ends, and blocks a second show meanwhile.
 */
#include "game/services/local_ad_mediation.h"

#include <functional>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace washday::services {
namespace {

constexpr std::string_view kRewardedFormat = "REWARDED";

void Info(const std::string& message) { engine::Log::Info("ad mediation: " + message); }
void Warn(const std::string& message) { engine::Log::Warning("ad mediation: " + message); }

// An ad unit id as log lines show it: only its last four characters.
std::string Masked(std::string_view adUnitId) {
  return adUnitId.size() <= 4 ? std::string(adUnitId) : "…" + std::string(adUnitId.substr(adUnitId.size() - 4));
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

}  // namespace

// random_ is seeded from settings_, and members are initialised in the order the class declares
// them, so settings_ must be declared first.
LocalAdMediation::LocalAdMediation(const engine::Settings& settings, MainThreadQueue& queue,
                                   AdImpressionFeed& impressions)
    : settings_(AdMediationSettings::From(settings)),
      queue_(queue),
      impressions_(impressions),
      random_(settings_.seed) {}

LocalAdMediation::~LocalAdMediation() {
  // The advert's listeners capture this, so one still on screen is detached before the object
  // goes.
  if (SimulatedAdvert* advert = advertOnScreen()) advert->Detach();
}

// ---------------------------------------------------------------- start-up and privacy

void LocalAdMediation::SetSdkKey(std::string_view sdkKey) {
  // Only the presence of a key is remembered; a missing one causes warnings but doesn't stop
  // initialisation.
  hasSdkKey_ = !sdkKey.empty();
  if (!hasSdkKey_) Warn("the SDK key is empty");
}

void LocalAdMediation::InitializeSdk() {
  if (!hasSdkKey_) Warn("initialising without an SDK key");
  // A running service answers at once; a starting one after its start-up time.
  const double delay = initialized_ ? 0.0 : settings_.initSeconds;
  queue_.Post(delay, [this] {
    if (!initialized_) Info("initialised, country " + settings_.countryCode);
    // Set before the event, so a handler can request its first load straight away and gets the
    // filled configuration.
    initialized_ = true;
    events_.sdkInitialized.Invoke(GetSdkConfiguration());
  });
}

SdkConfiguration LocalAdMediation::GetSdkConfiguration() const {
  return initialized_ ? SdkConfiguration{settings_.countryCode} : SdkConfiguration{};
}

void LocalAdMediation::SetHasUserConsent(bool hasUserConsent) {
  // The three privacy flags are stored, logged and listed by the debugger; they don't change how
  // loads and shows run here.
  hasUserConsent_ = hasUserConsent;
  Info(std::string("has user consent: ") + YesNo(hasUserConsent));
}

void LocalAdMediation::SetDoNotSell(bool doNotSell) {
  doNotSell_ = doNotSell;
  Info(std::string("do not sell: ") + YesNo(doNotSell));
}

void LocalAdMediation::SetIsAgeRestrictedUser(bool ageRestricted) {
  ageRestricted_ = ageRestricted;
  Info(std::string("age-restricted user: ") + YesNo(ageRestricted));
}

// ---------------------------------------------------------------- loading

void LocalAdMediation::LoadRewardedAd(std::string_view adUnitId) {
  const std::string id(adUnitId);
  if (!initialized_) {
    Warn("load of ad unit " + Masked(id) + " before initialisation");
    // The refusal also goes through the queue, so the caller gets it as an event like any other
    // failed load.
    queue_.Post(0.0, [this, id] {
      events_.rewardedAdLoadFailed.Invoke(id, {AdError::NotInitialized, "the service is not initialised"});
    });
    return;
  }
  AdUnit& unit = adUnits_[id];
  // A request during a load posts nothing of its own; the running load's event answers it.
  if (unit.loading || unit.ready) return;  // one advert per ad unit at a time
  unit.loading = true;
  queue_.Post(settings_.loadSeconds, [this, id] { FinishLoad(id); });
}

void LocalAdMediation::FinishLoad(const std::string& adUnitId) {
  AdUnit& unit = adUnits_[adUnitId];
  // Cleared before any event goes out, so a failure handler can ask for the next load at once
  // instead of being turned away as still loading.
  unit.loading = false;
  ++unit.loads;
  if (!Draw(settings_.fillRate)) {
    Info("no advert to fill ad unit " + Masked(adUnitId));
    events_.rewardedAdLoadFailed.Invoke(adUnitId, {AdError::NoFill, "no fill"});
    return;
  }
  ++unit.fills;
  // Set before the event, so a handler can show the advert immediately.
  unit.ready = true;
  events_.rewardedAdLoaded.Invoke(adUnitId, InfoFor(adUnitId, {}));
}

bool LocalAdMediation::IsRewardedAdReady(std::string_view adUnitId) const {
  const auto unit = adUnits_.find(adUnitId);
  return unit != adUnits_.end() && unit->second.ready;
}

// Decides a chance: with 0.25, draws below 0.25 succeed. Rates of 0 and 1 are settled without
// taking a random number. Fill and display draws share one sequence, so changing one rate can
// shift the results of the other.
bool LocalAdMediation::Draw(float probability) {
  if (probability >= 1.0f) return true;
  if (probability <= 0.0f) return false;
  return random_.Value01() < probability;
}

// ---------------------------------------------------------------- showing

void LocalAdMediation::ShowRewardedAd(std::string_view adUnitId, std::string_view placement,
                                      std::string_view /*customData*/) {
  const std::string id(adUnitId);
  const AdInfo info = InfoFor(id, placement);
  // These two refusals come before the advert is used up, so a show attempted during another
  // advert leaves a loaded one ready for later.
  if (showing_) return FailToDisplay(id, {AdError::FullscreenAdAlreadyShowing, "another advert is on screen"}, info);
  if (!IsRewardedAdReady(id)) return FailToDisplay(id, {AdError::FullscreenAdNotReady, "no advert is loaded"}, info);
  adUnits_[id].ready = false;  // a shown advert is used up, also when it fails
  if (Draw(settings_.displayFailureRate)) return FailToDisplay(id, {AdError::DisplayFailed, "display failed"}, info);
  if (!engine::World::HasCurrent()) return FailToDisplay(id, {AdError::DisplayFailed, "no screen to show on"}, info);
  // An exception while the advert is being put up becomes a display failure carrying its text,
  // instead of reaching the game.
  try {
    Present(id, info);
  } catch (const std::exception& e) {
    FailToDisplay(id, {AdError::DisplayFailed, e.what()}, info);
  }
}

void LocalAdMediation::Present(const std::string& adUnitId, const AdInfo& info) {
  SimulatedAdvert::Listeners listeners;
  listeners.ended = [this](SimulatedAdvert::Ending ending) { OnAdvertEnded(ending); };
  listeners.clicked = [this, adUnitId, info] {
    // The id and info are captured by value, because showing_ may already be reset when the click
    // is delivered.
    queue_.Post(0.0, [this, adUnitId, info] { events_.rewardedAdClicked.Invoke(adUnitId, info); });
  };
  SimulatedAdvert& advert = SimulatedAdvert::Create(settings_.advertSeconds, settings_.closeOnPause, listeners);
  showing_ = Showing{adUnitId, info, advert};
  Info("showing an advert of ad unit " + Masked(adUnitId));
  // Display and revenue share one task, so the revenue report directly follows the displayed
  // event.
  queue_.Post(0.0, [this, adUnitId, info] {
    events_.rewardedAdDisplayed.Invoke(adUnitId, info);
    ReportImpression(adUnitId, info);
  });
}

void LocalAdMediation::ReportImpression(const std::string& adUnitId, const AdInfo& info) {
  events_.rewardedAdRevenuePaid.Invoke(adUnitId, info);
  // The values are matched by position, so their order must follow the fields of AdImpression. The
  // country comes from the settings because AdInfo has none.
  impressions_.Invoke({info.networkName, info.adUnitIdentifier, info.adFormat, info.placement, info.networkPlacement,
                       settings_.countryCode, info.revenue});
}

void LocalAdMediation::OnAdvertEnded(SimulatedAdvert::Ending ending) {
  // A repeated ending finds showing_ empty and is ignored, so one advert can't pay its reward
  // twice.
  if (!showing_) return;
  const Showing ended = *showing_;
  // Freed before the events are delivered, so a handler of the hidden event can show the next
  // advert. The copy above keeps the id and info for those events.
  showing_.reset();
  const std::function<void()> hide = [this, ended] { events_.rewardedAdHidden.Invoke(ended.adUnitId, ended.info); };
  if (ending == SimulatedAdvert::Ending::Closed) {
    Info("advert closed before its end; no reward");
    queue_.Post(0.0, hide);
    return;
  }
  const std::function<void()> reward = [this, ended] {
    events_.rewardedAdReceivedReward.Invoke(ended.adUnitId, AdReward{"reward", 1}, ended.info);
  };
  if (!settings_.rewardAfterHide) {
    // The reward is posted ahead of the hiding, so the game can know of it by the time the advert
    // is reported hidden.
    queue_.Post(0.0, reward);
    queue_.Post(0.0, hide);
    return;
  }
  // A late reward report arrives a pump after the hiding, as some networks send it.
  queue_.Post(0.0, [this, hide, reward] {
    hide();
    queue_.Post(0.0, reward);
  });
}

void LocalAdMediation::FailToDisplay(const std::string& adUnitId, AdError error, const AdInfo& info) {
  Warn("advert of ad unit " + Masked(adUnitId) + " not shown: " + error.message);
  queue_.Post(0.0, [this, adUnitId, error, info] { events_.rewardedAdFailedToDisplay.Invoke(adUnitId, error, info); });
}

SimulatedAdvert* LocalAdMediation::advertOnScreen() const {
  // The reference is resolved only while a world exists; otherwise the result is null even if
  // showing_ is still set.
  return showing_ && engine::World::HasCurrent() ? showing_->advert.get() : nullptr;
}

AdInfo LocalAdMediation::InfoFor(const std::string& adUnitId, std::string_view placement) const {
  // Filled by position in the order of AdInfo's fields: the network placement comes before the
  // game's own placement.
  return {adUnitId,         std::string(kRewardedFormat), settings_.networkName,
          "local-rewarded", std::string(placement),       settings_.revenuePerImpression};
}

// ---------------------------------------------------------------- debugger

void LocalAdMediation::ShowMediationDebugger() {
  std::ostringstream text;
  text << "=== AD MEDIATION DEBUGGER ===\n"
       << "initialised: " << YesNo(initialized_) << ", SDK key given: " << YesNo(hasSdkKey_)
       << ", country: " << settings_.countryCode << "\n"
       << "has user consent: " << YesNo(hasUserConsent_) << ", do not sell: " << YesNo(doNotSell_)
       << ", age-restricted user: " << YesNo(ageRestricted_) << "\n"
       << "network: " << settings_.networkName << ", fill rate: " << settings_.fillRate
       << ", display failure rate: " << settings_.displayFailureRate << ", advert length: " << settings_.advertSeconds
       << " s, revenue per impression: " << settings_.revenuePerImpression << " USD\n";
  // An ad unit is listed once a load was requested after initialisation. Loads are counted when
  // they finish, so "1 of 2 loads filled" leaves out one still running.
  for (const auto& [id, unit] : adUnits_) {
    text << "rewarded ad unit " << Masked(id) << ": "
         << (unit.ready     ? "ready"
             : unit.loading ? "loading"
                            : "empty")
         << ", " << unit.fills << " of " << unit.loads << " loads filled\n";
  }
  text << "advert on screen: " << YesNo(showing_.has_value());
  engine::Log::Info(text.str());
}

}  // namespace washday::services
