/*
 * Records the consent choice on the install-attribution instance and then connects it, so the
 * connection is made with the choice already set. Each step fetches the instance anew with the
 * configured key and is skipped when the service is missing.
 */
#include "game/consent/tenjin_privacy_tracking_tool.h"

#include "engine/platform/app_settings.h"
#include "game/consent/tool_log.h"
#include "game/services/install_attribution.h"
#include "game/services/service_directory.h"

namespace washday {
namespace {

constexpr std::string_view kName = "TenjinPrivacyTrackingTool";

services::AttributionInstance* Instance() {
  auto* sdk = services::ServiceDirectory::Require<services::InstallAttribution>("install attribution");
  return sdk ? &sdk->Instance(engine::AppSettings().GetString("attribution.api_key")) : nullptr;
}

}  // namespace

engine::Routine TenjinPrivacyTrackingTool::Init(bool isOptIn) {
  isOptIn ? OptIn() : OptOut();
  Connect();
  co_return;
}

void TenjinPrivacyTrackingTool::Connect() {
  services::AttributionInstance* instance = Instance();
  if (!instance) return;
  // The store is set before Connect so that it is in place when the connection is made.
  instance->SetAppStore(services::AppStore::GooglePlay);
  instance->Connect();
  instance->SubscribeAdImpressions();
}

void TenjinPrivacyTrackingTool::OptIn() {
  LogToolAction(kName, "OptIn");
  if (services::AttributionInstance* instance = Instance()) instance->OptIn();
}

void TenjinPrivacyTrackingTool::OptOut() {
  LogToolAction(kName, "OptOut");
  if (services::AttributionInstance* instance = Instance()) instance->OptOut();
}

}  // namespace washday
