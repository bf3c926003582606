#pragma once
// The social-network stand-in: initialises after a short delay and records the
// app-launch event in the outbox, unless the user asked for limited data use or
// automatic logging is off.
// Settings:
//   social_network.init_seconds  how long initialising takes (default 0.2)
#include <string>
#include <vector>

#include "engine/platform/settings.h"
#include "game/services/main_thread_queue.h"
#include "game/services/outbox.h"
#include "game/services/social_network.h"

namespace washday::services {

class LocalSocialNetwork : public SocialNetwork {
 public:
  static constexpr std::string_view kService = "social_network";
  static constexpr std::string_view kLimitedDataUse = "LDU";

  LocalSocialNetwork(const engine::Settings& settings, MainThreadQueue& queue, Outbox& outbox);

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> done) override;
  void SetAutoLogAppEventsEnabled(bool enabled) override;
  void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override;
  void ActivateApp() override;

  bool autoLogAppEventsEnabled() const { return autoLogAppEvents_; }
  bool limitedDataUse() const;

 private:
  double initSeconds_;
  MainThreadQueue& queue_;
  Outbox& outbox_;
  std::vector<std::string> dataProcessingOptions_;
  bool autoLogAppEvents_ = true;
  bool initialized_ = false;
};

}  // namespace washday::services
