#pragma once
// The ad mediation stand-in: initialises after a delay, loads rewarded adverts
// after a delay with a fill rate drawn from a seeded sequence, and shows a loaded
// advert as a full-screen SimulatedAdvert. Watching it to the end pays the reward;
// closing it first pays nothing. Every event reaches the game through the
// main-thread queue, and every shown advert also goes to the impression feed.
// Its behaviour comes from the "ads.*" settings (see ad_mediation_settings.h).
#include <map>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "game/services/ad_impression.h"
#include "game/services/ad_mediation.h"
#include "game/services/ad_mediation_settings.h"
#include "game/services/main_thread_queue.h"
#include "game/services/simulated_advert.h"

namespace washday::services {

class LocalAdMediation : public AdMediation {
 public:
  LocalAdMediation(const engine::Settings& settings, MainThreadQueue& queue, AdImpressionFeed& impressions);
  ~LocalAdMediation() override;
  LocalAdMediation(const LocalAdMediation&) = delete;
  LocalAdMediation& operator=(const LocalAdMediation&) = delete;

  void SetSdkKey(std::string_view sdkKey) override;
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }
  SdkConfiguration GetSdkConfiguration() const override;

  void SetHasUserConsent(bool hasUserConsent) override;
  bool HasUserConsent() const override { return hasUserConsent_; }
  void SetDoNotSell(bool doNotSell) override;
  bool IsDoNotSell() const override { return doNotSell_; }
  void SetIsAgeRestrictedUser(bool ageRestricted) override;
  bool IsAgeRestrictedUser() const override { return ageRestricted_; }

  void LoadRewardedAd(std::string_view adUnitId) override;
  bool IsRewardedAdReady(std::string_view adUnitId) const override;
  void ShowRewardedAd(std::string_view adUnitId, std::string_view placement = {},
                      std::string_view customData = {}) override;

  void ShowMediationDebugger() override;
  AdMediationEvents& events() override { return events_; }

  // The advert on screen, or nullptr.
  SimulatedAdvert* advertOnScreen() const;

 private:
  struct AdUnit {
    bool loading = false;
    bool ready = false;
    int loads = 0;
    int fills = 0;
  };
  struct Showing {
    std::string adUnitId;
    AdInfo info;
    engine::Ref<SimulatedAdvert> advert;
  };

  void FinishLoad(const std::string& adUnitId);
  void Present(const std::string& adUnitId, const AdInfo& info);
  void ReportImpression(const std::string& adUnitId, const AdInfo& info);
  void OnAdvertEnded(SimulatedAdvert::Ending ending);
  void FailToDisplay(const std::string& adUnitId, AdError error, const AdInfo& info);
  AdInfo InfoFor(const std::string& adUnitId, std::string_view placement) const;
  // True with the given probability, drawn from the seeded sequence.
  bool Draw(float probability);

  AdMediationSettings settings_;
  MainThreadQueue& queue_;
  AdImpressionFeed& impressions_;
  AdMediationEvents events_;
  engine::Random random_;
  std::map<std::string, AdUnit, std::less<>> adUnits_;
  std::optional<Showing> showing_;
  bool hasSdkKey_ = false;
  bool initialized_ = false;
  bool hasUserConsent_ = false;
  bool doNotSell_ = false;
  bool ageRestricted_ = false;
};

}  // namespace washday::services
