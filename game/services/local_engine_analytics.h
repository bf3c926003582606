#pragma once
// The engine-analytics stand-in: keeps its four switches and logs each change; the
// game sends it no events of its own.
#include "game/services/engine_analytics.h"

namespace washday::services {

class LocalEngineAnalytics : public EngineAnalytics {
 public:
  void SetEnabled(bool enabled) override;
  void SetDeviceStatsEnabled(bool enabled) override;
  void SetLimitUserTracking(bool limit) override;
  void SetInitializeOnStartup(bool initialize) override;

  bool enabled() const { return enabled_; }
  bool deviceStatsEnabled() const { return deviceStats_; }
  bool limitUserTracking() const { return limitUserTracking_; }
  bool initializeOnStartup() const { return initializeOnStartup_; }

 private:
  bool enabled_ = true;
  bool deviceStats_ = true;
  bool limitUserTracking_ = false;
  bool initializeOnStartup_ = true;
};

}  // namespace washday::services
