#pragma once
// Switches the game-analytics service's event submission, then starts the service.
#include "game/consent/privacy_tracking_tool_interface/privacy_tracking_tool.h"

namespace washday {

class GameAnalyticsPrivacyTrackingTool : public orv::ptt::IPrivacyTrackingTool {
 public:
  engine::Routine Init(bool isOptIn) override;
  void OptIn() override;
  void OptOut() override;
};

}  // namespace washday
