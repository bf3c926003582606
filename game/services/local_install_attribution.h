#pragma once
// The install-attribution stand-in: keeps one local instance per API key.
// Settings:
//   attribution.connect_seconds  how long connecting takes (default 0.5)
#include <map>
#include <memory>
#include <string>

#include "engine/platform/settings.h"
#include "game/services/install_attribution.h"
#include "game/services/local_attribution_instance.h"

namespace washday::services {

class LocalInstallAttribution : public InstallAttribution {
 public:
  LocalInstallAttribution(const engine::Settings& settings, MainThreadQueue& queue, Outbox& outbox,
                          AdImpressionFeed& impressions);

  LocalAttributionInstance& Instance(std::string_view apiKey) override;

 private:
  double connectSeconds_;
  MainThreadQueue& queue_;
  Outbox& outbox_;
  AdImpressionFeed& impressions_;
  std::map<std::string, std::unique_ptr<LocalAttributionInstance>, std::less<>> instances_;
};

}  // namespace washday::services
