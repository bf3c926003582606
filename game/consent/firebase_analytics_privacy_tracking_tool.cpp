/*
 * Waits for the analytics service's dependency check and, if it reports Available, applies the
 * consent answer to data collection and the ad-personalisation property. With no service, or with
 * another status, Init ends without touching either. OptIn and OptOut do not repeat the check, so
 * a later switch goes straight to the service.
 */
#include "game/consent/firebase_analytics_privacy_tracking_tool.h"

#include <memory>
#include <optional>

#include "game/consent/tool_log.h"
#include "game/services/mobile_analytics.h"
#include "game/services/service_directory.h"

namespace washday {
namespace {

constexpr std::string_view kName = "FirebaseAnalyticsPrivacyTrackingTool";

services::MobileAnalytics* Sdk() {
  return services::ServiceDirectory::Require<services::MobileAnalytics>("mobile analytics");
}

}  // namespace

engine::Routine FirebaseAnalyticsPrivacyTrackingTool::Init(bool isOptIn) {
  services::MobileAnalytics* sdk = Sdk();
  if (!sdk) co_return;
  // Shared with the callback, which may come after this routine has been dropped.
  auto status = std::make_shared<std::optional<services::DependencyStatus>>();
  sdk->CheckAndFixDependencies([status](services::DependencyStatus answer) { *status = answer; });
  // An empty optional means no answer yet, so the double dereference after the wait is reached
  // only once there is a value.
  const engine::WaitUntil answered{[status] { return status->has_value(); }};
  co_await answered;
  if (**status == services::DependencyStatus::Available) isOptIn ? OptIn() : OptOut();
}

void FirebaseAnalyticsPrivacyTrackingTool::OptIn() {
  LogToolAction(kName, "OptIn");
  services::MobileAnalytics* sdk = Sdk();
  if (!sdk) return;
  sdk->SetAnalyticsCollectionEnabled(true);
  sdk->SetUserProperty(services::MobileAnalytics::kAllowPersonalizedAdsProperty, "YES");
}

void FirebaseAnalyticsPrivacyTrackingTool::OptOut() {
  LogToolAction(kName, "OptOut");
  services::MobileAnalytics* sdk = Sdk();
  if (!sdk) return;
  sdk->SetAnalyticsCollectionEnabled(false);
  sdk->SetUserProperty(services::MobileAnalytics::kAllowPersonalizedAdsProperty, "NO");
  // Opting out is more than OptIn reversed: with collection already off, the analytics data is
  // reset as well.
  sdk->ResetAnalyticsData();
}

}  // namespace washday
