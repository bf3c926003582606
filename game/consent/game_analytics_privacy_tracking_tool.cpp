/*
 * Sets event submission from the consent answer and then initializes the game-analytics service,
 * so the service starts with the answer already in place. Without a service, the switches do no
 * more than log.
 */
#include "game/consent/game_analytics_privacy_tracking_tool.h"

#include "game/consent/tool_log.h"
#include "game/services/game_analytics.h"
#include "game/services/service_directory.h"

namespace washday {
namespace {

constexpr std::string_view kName = "GameAnalyticsPrivacyTrackingTool";

services::GameAnalytics* Sdk() {
  return services::ServiceDirectory::Require<services::GameAnalytics>("game analytics");
}

}  // namespace

engine::Routine GameAnalyticsPrivacyTrackingTool::Init(bool isOptIn) {
  isOptIn ? OptIn() : OptOut();
  if (services::GameAnalytics* sdk = Sdk()) sdk->Initialize();
  // With nothing to await, this co_return is what makes the function a coroutine and so yields the
  // Routine.
  co_return;
}

void GameAnalyticsPrivacyTrackingTool::OptIn() {
  LogToolAction(kName, "OptIn");
  if (services::GameAnalytics* sdk = Sdk()) sdk->SetEnabledEventSubmission(true);
}

void GameAnalyticsPrivacyTrackingTool::OptOut() {
  LogToolAction(kName, "OptOut");
  if (services::GameAnalytics* sdk = Sdk()) sdk->SetEnabledEventSubmission(false);
}

}  // namespace washday
