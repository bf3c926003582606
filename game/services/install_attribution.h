#pragma once
// The install-attribution service as the game sees it: one instance per API key.
#include <string_view>

#include "game/services/attribution_instance.h"

namespace washday::services {

class InstallAttribution {
 public:
  virtual ~InstallAttribution() = default;

  // The instance for an API key, made on first use; the same key gives the same instance.
  virtual AttributionInstance& Instance(std::string_view apiKey) = 0;
};

}  // namespace washday::services
