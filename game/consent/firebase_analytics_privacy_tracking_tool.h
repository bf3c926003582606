#pragma once
// Switches the mobile analytics service's collection and ad personalisation once its
// dependency check has answered; a service whose dependencies are missing is left alone.
#include "game/consent/privacy_tracking_tool_interface/privacy_tracking_tool.h"

namespace washday {

class FirebaseAnalyticsPrivacyTrackingTool : public orv::ptt::IPrivacyTrackingTool {
 public:
  engine::Routine Init(bool isOptIn) override;
  void OptIn() override;
  void OptOut() override;
};

}  // namespace washday
