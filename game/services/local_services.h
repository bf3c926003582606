#pragma once
// The local stand-ins of the outside services, set up together for one run: they
// share the outbox and the main-thread queue, which this system pumps at the start
// of every frame. While it lives, the game finds them through ServiceDirectory.
//
//   washday::services::LocalServices services(settings);
//   world.AddSystem(services);
#include "engine/core/system.h"
#include "engine/platform/settings.h"
#include "game/services/ad_impression.h"
#include "game/services/local_engine_analytics.h"
#include "game/services/local_game_analytics.h"
#include "game/services/local_install_attribution.h"
#include "game/services/local_mobile_analytics.h"
#include "game/services/local_social_network.h"
#include "game/services/main_thread_queue.h"
#include "game/services/outbox.h"

namespace washday::services {

class LocalServices : public engine::System {
 public:
  explicit LocalServices(const engine::Settings& settings);
  ~LocalServices() override;
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  // Delivers the services' due callbacks before the frame's components run.
  void BeginFrame(engine::World& world) override;

  MainThreadQueue& queue() { return queue_; }
  AdImpressionFeed& adImpressions() { return adImpressions_; }
  LocalGameAnalytics& gameAnalytics() { return gameAnalytics_; }
  LocalMobileAnalytics& mobileAnalytics() { return mobileAnalytics_; }
  LocalInstallAttribution& attribution() { return attribution_; }
  LocalSocialNetwork& socialNetwork() { return socialNetwork_; }
  LocalEngineAnalytics& engineAnalytics() { return engineAnalytics_; }

 private:
  // Declared first, destroyed last: the services' pending callbacks die with them.
  MainThreadQueue queue_;
  Outbox outbox_;
  AdImpressionFeed adImpressions_;
  LocalGameAnalytics gameAnalytics_;
  LocalMobileAnalytics mobileAnalytics_;
  LocalInstallAttribution attribution_;
  LocalSocialNetwork socialNetwork_;
  LocalEngineAnalytics engineAnalytics_;
};

}  // namespace washday::services
