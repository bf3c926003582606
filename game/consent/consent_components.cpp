/*
 * Ties the consent component types to the names scene files use for them. Call this before loading
 * a scene that holds one, or the loader will not know its name.
 */
#include "game/consent/consent_components.h"

#include "game/consent/app_launcher.h"
#include "game/consent/approve_tracking_button.h"
#include "game/consent/default_dialog.h"
#include "game/consent/dialog_link.h"
#include "game/consent/url_parameter_handler/url_parameter_handler.h"

namespace washday {

void RegisterConsentComponents(engine::ComponentRegistry& registry) {
  registry.Register<AppLauncher>("AppLauncher");
  registry.Register<ApproveTrackingButton>("ApproveTrackingButton");
  registry.Register<DefaultDialog>("DefaultDialog");
  registry.Register<DialogLink>("DialogLink");
  registry.Register<orv::ptt::UrlParameterHandler>("UrlParameterHandler");
}

}  // namespace washday
