/*
 * Turns level starts and completions into named attribution events, filtering by day number and
 * sending with the key that Awake must have read beforehand.
 */
#include "game/ads/tenjin_code.h"

#include <algorithm>

#include "engine/platform/app_settings.h"
#include "game/services/install_attribution.h"
#include "game/services/service_directory.h"

namespace washday {

void TenjinCode::Awake() { ApiKey = engine::AppSettings().GetString("attribution.api_key"); }

void TenjinCode::LevelStart(int level) { SendIfCpeStage("level_start_", level); }

void TenjinCode::LevelComplete(int level) { SendIfCpeStage("level_complete_", level); }

bool TenjinCode::IsCpeStage(int level) {
  return std::find(_cpeStages.begin(), _cpeStages.end(), level) != _cpeStages.end();
}

void TenjinCode::SendIfCpeStage(const std::string& prefix, int level) {
  if (!IsCpeStage(level)) return;
  auto* service = services::ServiceDirectory::Require<services::InstallAttribution>("install attribution");
  // Completing day 20 sends "level_complete_20"; day 17 has already returned above, before the
  // service is looked up.
  if (service) service->Instance(ApiKey).SendEvent(prefix + std::to_string(level));
}

}  // namespace washday
