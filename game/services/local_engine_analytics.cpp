/*
 * Stores four switches and logs every setter call, even one that leaves the value as it was. The
 * setters share LogSwitch for the wording, and beyond the getters nothing in this class reads the
 * stored values or acts on them.
 */
#include "game/services/local_engine_analytics.h"

#include <string>

#include "engine/core/log.h"

namespace washday::services {
namespace {

void LogSwitch(const char* what, bool on) {
  engine::Log::Info(std::string("engine analytics: ") + what + (on ? " on" : " off"));
}

}  // namespace

void LocalEngineAnalytics::SetEnabled(bool enabled) {
  enabled_ = enabled;
  LogSwitch("analytics", enabled);
}

void LocalEngineAnalytics::SetDeviceStatsEnabled(bool enabled) {
  deviceStats_ = enabled;
  LogSwitch("device statistics", enabled);
}

void LocalEngineAnalytics::SetLimitUserTracking(bool limit) {
  limitUserTracking_ = limit;
  LogSwitch("limited user tracking", limit);
}

void LocalEngineAnalytics::SetInitializeOnStartup(bool initialize) {
  initializeOnStartup_ = initialize;
  LogSwitch("start-up initialisation", initialize);
}

}  // namespace washday::services
