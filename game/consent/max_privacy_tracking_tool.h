#pragma once
// Sets the ad mediation service's privacy flags, starting the service first (and
// waiting for it) when it is not running yet.
#include "game/consent/privacy_tracking_tool_interface/privacy_tracking_tool.h"

namespace washday {

class MaxPrivacyTrackingTool : public orv::ptt::IPrivacyTrackingTool {
 public:
  engine::Routine Init(bool isOptIn) override;
  void OptIn() override;
  void OptOut() override;
};

}  // namespace washday
