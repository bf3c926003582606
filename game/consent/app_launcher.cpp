/*
 * Supplies the game's own parts to the shared launcher base. Awake hands control to the base's
 * Initialize, while the overrides provide the authorisation step, the privacy tools and the scene
 * load that ends the launch. Both factories pass ownership of what they create to the caller.
 */
#include "game/consent/app_launcher.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/consent/engine_analytics_privacy_tracking_tool.h"
#include "game/consent/facebook_privacy_tracking_tool.h"
#include "game/consent/firebase_analytics_privacy_tracking_tool.h"
#include "game/consent/game_analytics_privacy_tracking_tool.h"
#include "game/consent/max_att.h"
#include "game/consent/max_privacy_tracking_tool.h"
#include "game/consent/tenjin_privacy_tracking_tool.h"

namespace washday {

void AppLauncher::Describe(engine::Fields<AppLauncher>& fields) {
  // The field is inherited, so its address has the base class's member type; the cast makes it
  // match Fields<AppLauncher>.
  fields.Field("consentDialog", static_cast<engine::PrefabRef AppLauncher::*>(&AppLauncher::consentDialog));
}

void AppLauncher::Awake() { Initialize(); }

std::unique_ptr<orv::att::IAtt> AppLauncher::GetAtt() { return std::make_unique<MaxAtt>(); }

orv::orvl::PrivacyTrackingConsent::Tools AppLauncher::GetPrivacyTrackingTools() {
  // The list holds the tools in the order they are added here.
  orv::orvl::PrivacyTrackingConsent::Tools tools;
  tools.push_back(std::make_unique<FacebookPrivacyTrackingTool>());
  tools.push_back(std::make_unique<GameAnalyticsPrivacyTrackingTool>());
  tools.push_back(std::make_unique<TenjinPrivacyTrackingTool>());
  tools.push_back(std::make_unique<MaxPrivacyTrackingTool>());
  tools.push_back(std::make_unique<EngineAnalyticsPrivacyTrackingTool>());
  tools.push_back(std::make_unique<FirebaseAnalyticsPrivacyTrackingTool>());
  return tools;
}

void AppLauncher::OnInitialized() {
  engine::Log::Info("launcher: consent decided; loading \"main\"");
  world().scenes().LoadScene("main");
}

}  // namespace washday
