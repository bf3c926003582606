#pragma once
// The engine's own analytics service as the game sees it: four switches.
namespace washday::services {

class EngineAnalytics {
 public:
  virtual ~EngineAnalytics() = default;

  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetDeviceStatsEnabled(bool enabled) = 0;
  virtual void SetLimitUserTracking(bool limit) = 0;
  // Whether the service starts itself at the next launch.
  virtual void SetInitializeOnStartup(bool initialize) = 0;
};

}  // namespace washday::services
