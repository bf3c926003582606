/*
 * Creates an attribution instance the first time a key is asked for and returns that same instance
 * afterwards. The connect delay is read once, at construction, and shared by all of them.
 */
#include "game/services/local_install_attribution.h"

namespace washday::services {

LocalInstallAttribution::LocalInstallAttribution(const engine::Settings& settings, MainThreadQueue& queue,
                                                 Outbox& outbox, AdImpressionFeed& impressions)
    : connectSeconds_(settings.GetFloat("attribution.connect_seconds", 0.5f)),
      queue_(queue),
      outbox_(outbox),
      impressions_(impressions) {}

LocalAttributionInstance& LocalInstallAttribution::Instance(std::string_view apiKey) {
  auto found = instances_.find(apiKey);
  if (found == instances_.end()) {
    auto instance = std::make_unique<LocalAttributionInstance>(apiKey, connectSeconds_, queue_, outbox_, impressions_);
    found = instances_.emplace(std::string(apiKey), std::move(instance)).first;
  }
  // The map holds pointers, so this reference stays valid as further keys are added.
  return *found->second;
}

}  // namespace washday::services
