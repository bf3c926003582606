#pragma once
// The game-analytics stand-in: design events go to the outbox while submission is on,
// and the remote configuration is served from settings after a delay.
// Settings:
//   analytics.remote_config_seconds    delay after Initialize (default 1.0)
//   analytics.remote_config_available  false: the configuration never arrives (default true)
//   analytics.remote_configs.<key>     the remote values as texts ("config_name": "test_1")
#include "engine/core/event.h"
#include "engine/platform/settings.h"
#include "game/services/game_analytics.h"
#include "game/services/main_thread_queue.h"
#include "game/services/outbox.h"

namespace washday::services {

class LocalGameAnalytics : public GameAnalytics {
 public:
  static constexpr std::string_view kService = "game_analytics";

  LocalGameAnalytics(const engine::Settings& settings, MainThreadQueue& queue, Outbox& outbox);

  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  void SetEnabledEventSubmission(bool enabled) override;
  bool IsEventSubmissionEnabled() const override { return submissionEnabled_; }
  void NewDesignEvent(std::string_view eventId) override;
  void NewDesignEvent(std::string_view eventId, float value) override;
  void SetCustomDimension01(std::string_view value) override;
  bool IsRemoteConfigsReady() const override { return remoteConfigsReady_; }
  std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) const override;
  int AddRemoteConfigsListener(std::function<void()> listener) override;
  void RemoveRemoteConfigsListener(int id) override;

 private:
  void Send(std::string_view eventId, const nlohmann::ordered_json& parameters);
  void OnRemoteConfigsArrived();

  engine::Settings settings_;  // a copy: remote values are looked up by key when asked for
  MainThreadQueue& queue_;
  Outbox& outbox_;
  engine::Event<> remoteConfigsUpdated_;
  std::string customDimension01_;
  bool initializeCalled_ = false;
  bool initialized_ = false;
  bool submissionEnabled_ = true;
  bool remoteConfigsReady_ = false;
  bool warnedNotInitialized_ = false;
};

}  // namespace washday::services
