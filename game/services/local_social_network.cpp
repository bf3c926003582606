/*
 * Imitates an SDK whose start-up finishes through the queue: Init posts a call, and the pump that
 * runs it sets the flag ActivateApp checks. The two privacy setters work before or after that, but
 * they only store state that ActivateApp reads, so they must come first to affect the launch
 * event.
 */
#include "game/services/local_social_network.h"

#include <algorithm>

#include "engine/core/log.h"

namespace washday::services {

LocalSocialNetwork::LocalSocialNetwork(const engine::Settings& settings, MainThreadQueue& queue, Outbox& outbox)
    : initSeconds_(settings.GetFloat("social_network.init_seconds", 0.2f)), queue_(queue), outbox_(outbox) {}

void LocalSocialNetwork::Init(std::function<void()> done) {
  // The call holds a plain this, so the object must still exist whenever the queue is pumped.
  queue_.Post(initSeconds_, [this, done = std::move(done)] {
    // Two Init calls in flight log once, yet each done still runs.
    if (!initialized_) engine::Log::Info("social network: initialised");
    initialized_ = true;
    if (done) done();
  });
}

void LocalSocialNetwork::SetAutoLogAppEventsEnabled(bool enabled) {
  autoLogAppEvents_ = enabled;
  engine::Log::Info(std::string("social network: automatic app events ") + (enabled ? "on" : "off"));
}

void LocalSocialNetwork::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
  dataProcessingOptions_ = options;
  std::string shown;
  // The comma goes before every option but the first: "LDU" and "X" give "LDU,X".
  for (const auto& option : options) shown += (shown.empty() ? "" : ",") + option;
  engine::Log::Info("social network: data processing options [" + shown + "] country " + std::to_string(country) +
                    " state " + std::to_string(state));
}

bool LocalSocialNetwork::limitedDataUse() const {
  return std::find(dataProcessingOptions_.begin(), dataProcessingOptions_.end(), kLimitedDataUse) !=
         dataProcessingOptions_.end();
}

void LocalSocialNetwork::ActivateApp() {
  // An early launch report is not kept for later; the caller has to report again after done.
  if (!initialized_) {
    engine::Log::Warning("social network: app launch reported before initialisation; dropped");
    return;
  }
  // Under limited data use, or with automatic logging off, nothing about the user is kept.
  if (limitedDataUse() || !autoLogAppEvents_) return;
  outbox_.Append(kService, "activate_app", nlohmann::ordered_json::object());
}

}  // namespace washday::services
