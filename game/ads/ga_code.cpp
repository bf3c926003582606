/*
 * Turns game moments into colon-joined design events for the game analytics service, and listens
 * for its remote configuration while the component lives. The named event methods build a short
 * list of parts and hand it to SendDesignEvent, which joins and sends them. Each send looks the
 * service up again and is dropped without one. The only state kept is the listener's id, taken in
 * Awake and given back in OnDestroy.
 */
#include "game/ads/ga_code.h"

#include "engine/core/log.h"
#include "game/services/game_analytics.h"
#include "game/services/service_directory.h"

namespace washday {
namespace {

services::GameAnalytics* Service() {
  return services::ServiceDirectory::Require<services::GameAnalytics>("game analytics");
}

std::string StageNo(int stageNo) { return "stage_no_" + std::to_string(stageNo); }

}  // namespace

void GACode::Awake() {
  // Removed again in OnDestroy, which runs for every component that woke.
  services::GameAnalytics* service = Service();
  // The callback captures this, so it must be removed before the component goes; the id is what
  // makes that possible.
  if (service) remoteConfigsListener_ = service->AddRemoteConfigsListener([this] { Completed(); });
}

void GACode::OnDestroy() {
  services::GameAnalytics* service = services::ServiceDirectory::Find<services::GameAnalytics>();
  if (service && remoteConfigsListener_) service->RemoveRemoteConfigsListener(remoteConfigsListener_);
  // Back to "not listening", so a repeated call removes nothing.
  remoteConfigsListener_ = 0;
}

void GACode::LevelStart(int stageNo) { SendDesignEvent({"level_start", StageNo(stageNo)}); }

void GACode::LevelComplete(int stageNo) { SendDesignEvent({"level_complete", StageNo(stageNo)}); }

void GACode::GameStart(int stageNo) { SendDesignEvent({"game_start", StageNo(stageNo)}); }

void GACode::WatchReward(const std::string& str) { SendDesignEvent({"watch_reward", str}); }

void GACode::DLVersion(const std::string& str) { SendDesignEvent({"dl_version", str}); }

void GACode::TestName(const std::string& str) { SendDesignEvent({"test_name", str}); }

void GACode::ConnectLog(const std::string& str) { SendDesignEvent({"connect_log", str}); }

void GACode::SendDesignEvent(const std::vector<std::string>& values) {
  if (services::GameAnalytics* service = Service()) service->NewDesignEvent(JoinDesignEvent(values));
}

void GACode::SendDesignEvent(const std::vector<std::string>& events, float eventValue) {
  if (services::GameAnalytics* service = Service()) service->NewDesignEvent(JoinDesignEvent(events), eventValue);
}

void GACode::CallSetCustomDimension01(const std::string& str) {
  if (services::GameAnalytics* service = Service()) service->SetCustomDimension01(str);
}

std::string GACode::CheckIsRemoteConfigsReary() const {
  services::GameAnalytics* service = Service();
  // The empty text stands for both a missing service and a configuration that has not arrived;
  // "def" can only come from a ready one.
  if (!service || !service->IsRemoteConfigsReady()) return "";
  return service->GetRemoteConfigsValueAsString("config_name", "def");
}

void GACode::Completed() { engine::Log::Info("*** remote configs update event finish."); }

std::string GACode::JoinDesignEvent(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) {
    // The test looks at the text so far, not at the index: {"", "a"} gives "a", while {"a", "",
    // "b"} gives "a::b".
    if (!joined.empty()) joined += ':';
    joined += part;
  }
  return joined;
}

}  // namespace washday
