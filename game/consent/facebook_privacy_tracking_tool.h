#pragma once
// Switches the social-network service: automatic app events and limited data use.
// It reports the app launch once the service is up, without waiting for it.
#include "game/consent/privacy_tracking_tool_interface/privacy_tracking_tool.h"

namespace washday {

class FacebookPrivacyTrackingTool : public orv::ptt::IPrivacyTrackingTool {
 public:
  engine::Routine Init(bool isOptIn) override;
  void OptIn() override;
  void OptOut() override;

 private:
  void Opt(bool isOptIn);
};

}  // namespace washday
