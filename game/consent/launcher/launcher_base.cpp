#include "game/consent/launcher/launcher_base.h"

#include "engine/platform/app_settings.h"

namespace orv::orvl {

std::unique_ptr<att::IAtt> LauncherBase::GetAtt() { return std::make_unique<att::DummyAtt>(); }

PrivacyTrackingConsent::Tools LauncherBase::GetPrivacyTrackingTools() { return {}; }

void LauncherBase::Initialize() {
  _developerInfo = ptt::PrivacyTrackingDeveloperInfo::FromSettings(engine::AppSettings());
  auto consent = PrivacyTrackingConsent::Create(GetPrivacyTrackingTools(), _developerInfo, consentDialog);
  launcher_ = std::make_unique<Launcher>(GetAtt(), std::move(consent));
  // The launch is a routine of this component, so it cannot outlive it.
  launcher_->Initialize(*this, [this] { OnInitialized(); });
}

}  // namespace orv::orvl
