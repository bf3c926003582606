#pragma once
// The build settings (keys, ids, hosts) as game components read them. The app hands
// over its settings at start; until then, and in tests that set none, every key
// reads as absent and gives its default.
#include "engine/platform/settings.h"

namespace washday::services {

class BuildSettings {
 public:
  // Uses these settings from now on; nullptr goes back to the empty ones.
  static void Use(const engine::Settings* settings);
  // The settings in use.
  static const engine::Settings& Current();
};

}  // namespace washday::services
