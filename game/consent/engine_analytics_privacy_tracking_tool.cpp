/*
 * Turns one tracking decision into the settings of the analytics service. Init, OptIn and OptOut
 * all end in Switch, which sets the four settings together so that they agree. If the service is
 * not found, the action is still logged but nothing is switched.
 */
#include "game/consent/engine_analytics_privacy_tracking_tool.h"

#include "game/consent/tool_log.h"
#include "game/services/engine_analytics.h"
#include "game/services/service_directory.h"

namespace washday {
namespace {

constexpr std::string_view kName = "EngineAnalyticsPrivacyTrackingTool";

// Every switch of the service set for tracking allowed or not.
void Switch(bool tracking) {
  auto* sdk = services::ServiceDirectory::Require<services::EngineAnalytics>("engine analytics");
  if (!sdk) return;
  sdk->SetEnabled(tracking);
  sdk->SetDeviceStatsEnabled(tracking);
  // Inverted, since this setting restricts tracking where the others enable something.
  sdk->SetLimitUserTracking(!tracking);
  sdk->SetInitializeOnStartup(tracking);
}

}  // namespace

engine::Routine EngineAnalyticsPrivacyTrackingTool::Init(bool isOptIn) {
  isOptIn ? OptIn() : OptOut();
  co_return;
}

void EngineAnalyticsPrivacyTrackingTool::OptIn() {
  LogToolAction(kName, "OptIn");
  Switch(true);
}

void EngineAnalyticsPrivacyTrackingTool::OptOut() {
  LogToolAction(kName, "OptOut");
  Switch(false);
}

}  // namespace washday
