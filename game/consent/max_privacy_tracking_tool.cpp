/*
 * Applies the consent answer to the ad mediation service's two privacy flags, which are set as
 * opposites: do-not-sell off with user consent on, or the reverse. Init sets them directly on a
 * running service, or hands them to the service's start as a callback.
 */
#include "game/consent/max_privacy_tracking_tool.h"

#include "game/consent/ad_mediation_start.h"
#include "game/consent/tool_log.h"
#include "game/services/service_directory.h"

namespace washday {
namespace {

constexpr std::string_view kName = "MaxPrivacyTrackingTool";

services::AdMediation* Sdk() {
  return services::ServiceDirectory::Require<services::AdMediation>("the ad mediation service");
}

}  // namespace

engine::Routine MaxPrivacyTrackingTool::Init(bool isOptIn) {
  services::AdMediation* sdk = Sdk();
  if (!sdk) co_return;
  // MaxAtt may have started the service already, which leaves just the flags to set.
  if (sdk->IsInitialized()) {
    isOptIn ? OptIn() : OptOut();
    co_return;
  }
  engine::Routine start = StartAdMediation(*sdk, [this, isOptIn] { isOptIn ? OptIn() : OptOut(); });
  co_await start;
}

void MaxPrivacyTrackingTool::OptIn() {
  LogToolAction(kName, "OptIn");
  if (services::AdMediation* sdk = Sdk()) {
    sdk->SetDoNotSell(false);
    sdk->SetHasUserConsent(true);
  }
}

void MaxPrivacyTrackingTool::OptOut() {
  LogToolAction(kName, "OptOut");
  if (services::AdMediation* sdk = Sdk()) {
    sdk->SetDoNotSell(true);
    sdk->SetHasUserConsent(false);
  }
}

}  // namespace washday
