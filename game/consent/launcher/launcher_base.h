#pragma once
// The launcher scene's component: when created it builds the consent controller over
// the game's service tools and runs one launch; the subclass says what follows.
#include <memory>

#include "engine/data/component_registry.h"
#include "engine/data/prefabs.h"
#include "game/consent/att_interface/att.h"
#include "game/consent/launcher/launcher.h"
#include "game/consent/privacy_tracking_consent/privacy_tracking_consent.h"

namespace orv::orvl {

class LauncherBase : public engine::Component {
 public:
  ptt::PrivacyTrackingDeveloperInfo _developerInfo;  // from the build settings when created
  engine::PrefabRef consentDialog;                   // the dialog's template

  // Builds the controller and the launcher and starts the launch; returns at once.
  void Initialize();

 protected:
  virtual std::unique_ptr<att::IAtt> GetAtt();
  virtual PrivacyTrackingConsent::Tools GetPrivacyTrackingTools();
  virtual void OnInitialized() {}

 private:
  std::unique_ptr<Launcher> launcher_;
};

}  // namespace orv::orvl
