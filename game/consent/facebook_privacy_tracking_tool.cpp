/*
 * Applies the consent answer to the social-network service, then reports the app as active. Init
 * goes through Opt, either at once or from the service's start callback, so the flags are set
 * before ActivateApp in both cases. OptIn and OptOut set the flags alone; they look the service up
 * themselves and stop after logging when there is none.
 */
#include "game/consent/facebook_privacy_tracking_tool.h"

#include "game/consent/tool_log.h"
#include "game/services/service_directory.h"
#include "game/services/social_network.h"

namespace washday {
namespace {

constexpr std::string_view kName = "FacebookPrivacyTrackingTool";

services::SocialNetwork* Sdk() {
  return services::ServiceDirectory::Require<services::SocialNetwork>("the social-network service");
}

}  // namespace

engine::Routine FacebookPrivacyTrackingTool::Init(bool isOptIn) {
  services::SocialNetwork* sdk = Sdk();
  if (!sdk) co_return;
  if (sdk->IsInitialized()) {
    Opt(isOptIn);
  } else {
    // The routine ends without awaiting this callback, which holds a raw this, so the tool has to
    // be alive when it runs.
    sdk->Init([this, isOptIn] { Opt(isOptIn); });
  }
}

void FacebookPrivacyTrackingTool::Opt(bool isOptIn) {
  isOptIn ? OptIn() : OptOut();
  if (services::SocialNetwork* sdk = Sdk()) sdk->ActivateApp();
}

void FacebookPrivacyTrackingTool::OptIn() {
  LogToolAction(kName, "OptIn");
  services::SocialNetwork* sdk = Sdk();
  if (!sdk) return;
  sdk->SetAutoLogAppEventsEnabled(true);
  sdk->SetDataProcessingOptions({}, 0, 0);
}

void FacebookPrivacyTrackingTool::OptOut() {
  LogToolAction(kName, "OptOut");
  services::SocialNetwork* sdk = Sdk();
  if (!sdk) return;
  sdk->SetAutoLogAppEventsEnabled(false);
  sdk->SetDataProcessingOptions({"LDU"}, 0, 0);
}

}  // namespace washday
