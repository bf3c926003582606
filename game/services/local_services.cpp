#include "game/services/local_services.h"

#include "engine/core/world.h"
#include "game/services/service_directory.h"

namespace washday::services {

LocalServices::LocalServices(const engine::Settings& settings)
    : gameAnalytics_(settings, queue_, outbox_),
      mobileAnalytics_(settings, queue_, outbox_),
      attribution_(settings, queue_, outbox_, adImpressions_),
      socialNetwork_(settings, queue_, outbox_) {
  // The interface is spelled out because the directory keeps one slot per type: a deduced
  // LocalGameAnalytics would leave Find<GameAnalytics>() at nullptr.
  ServiceDirectory::Provide<GameAnalytics>(&gameAnalytics_);
  ServiceDirectory::Provide<MobileAnalytics>(&mobileAnalytics_);
  ServiceDirectory::Provide<InstallAttribution>(&attribution_);
  ServiceDirectory::Provide<AdImpressionFeed>(&adImpressions_);
  ServiceDirectory::Provide<SocialNetwork>(&socialNetwork_);
  ServiceDirectory::Provide<EngineAnalytics>(&engineAnalytics_);
}

LocalServices::~LocalServices() {
  // Runs before the members are destroyed, so later lookups get nullptr, not a dangling pointer.
  ServiceDirectory::Provide<GameAnalytics>(nullptr);
  ServiceDirectory::Provide<MobileAnalytics>(nullptr);
  ServiceDirectory::Provide<InstallAttribution>(nullptr);
  ServiceDirectory::Provide<AdImpressionFeed>(nullptr);
  ServiceDirectory::Provide<SocialNetwork>(nullptr);
  ServiceDirectory::Provide<EngineAnalytics>(nullptr);
}

// Unscaled time keeps callback delays independent of the game's time scale.
void LocalServices::BeginFrame(engine::World& world) { queue_.Pump(world.time().unscaledTime); }

}  // namespace washday::services
