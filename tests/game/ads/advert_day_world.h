#pragma once
// A day world with the outside services running and MaxCode over the ad mediation
// stand-in: the services write their events to an outbox, adverts load quickly and
// are ready, and adverts are on. Serves the day, play and station-window worlds alike.
#include <functional>
#include <string_view>

#include "game/services/local_ad_mediation.h"
#include "game/services/local_services.h"
#include "tests/game/ads/ad_world.h"
#include "tests/game/services/outbox_folder.h"

namespace washday::test {

template <class BaseWorld>
class AdvertDayWorld : public BaseWorld {
 protected:
  explicit AdvertDayWorld(std::string_view adOverrides = "{}")
      : services_(AdSettings(adOverrides)),
        mediation_(AdSettings(adOverrides), services_.queue(), services_.adImpressions()),
        provided_(mediation_) {
    UseAppAssetsAndSettings();
    this->world.AddSystem(services_);
    services_.gameAnalytics().Initialize();
    this->scenes->builders["resource"] = [](engine::World&) {};
    this->max->SetEnabled(true);
    EXPECT_TRUE(RunUntil([&] { return AdvertReady(); }));
    this->data->SHOW_AD = 1;
    this->data->USE_DEBUG = 0;
  }

  bool AdvertReady() const { return mediation_.IsRewardedAdReady(this->max->rewardedAdUnitId); }
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 10.0f) {
    for (float left = maxSeconds; left > 0.0f && !condition(); left -= BaseWorld::kFrame)
      this->world.RunFrame(BaseWorld::kFrame);
    return condition();
  }

  services::test::OutboxFolder outbox_;  // declared first: the services write here
  services::LocalServices services_;
  services::LocalAdMediation mediation_;
  ProvidedAdMediation provided_;
};

}  // namespace washday::test
