#pragma once
// Opts the install-attribution instance of the build's API key ("attribution.api_key")
// in or out, then connects it and forwards the ad service's paid impressions to it.
#include "game/consent/privacy_tracking_tool_interface/privacy_tracking_tool.h"

namespace washday {

class TenjinPrivacyTrackingTool : public orv::ptt::IPrivacyTrackingTool {
 public:
  engine::Routine Init(bool isOptIn) override;
  void OptIn() override;
  void OptOut() override;

 private:
  void Connect();
};

}  // namespace washday
