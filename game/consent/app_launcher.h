#pragma once
// The game's launcher: the six service tools, the ad service's start as the
// authorisation step, and the boot scene "main" once the launch is done.
#include "game/consent/launcher/launcher_base.h"

namespace washday {

class AppLauncher : public orv::orvl::LauncherBase {
 public:
  static void Describe(engine::Fields<AppLauncher>& fields);

  void Awake() override;

 protected:
  std::unique_ptr<orv::att::IAtt> GetAtt() override;
  orv::orvl::PrivacyTrackingConsent::Tools GetPrivacyTrackingTools() override;
  void OnInitialized() override;
};

}  // namespace washday
