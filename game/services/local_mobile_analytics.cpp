/*
 * Writes named events with their parameters to the outbox, together with the user properties set
 * at that moment. The configured dependency status has no effect until a check's callback copies
 * it to checkedStatus_; from then on LogEvent drops events unless it is Available. Events logged
 * before that pass, subject to the collection switch.
 */
#include "game/services/local_mobile_analytics.h"

#include "engine/core/log.h"

namespace washday::services {
namespace {

nlohmann::ordered_json ParametersAsJson(const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // Each value is stored under the type it holds, so a number stays a number in the JSON. A
  // repeated name keeps its first position and takes the last value.
  for (const AnalyticsParameter& parameter : parameters)
    std::visit([&](const auto& value) { json[parameter.name] = value; }, parameter.value);
  return json;
}

}  // namespace

LocalMobileAnalytics::LocalMobileAnalytics(const engine::Settings& settings, MainThreadQueue& queue, Outbox& outbox)
    : queue_(queue),
      outbox_(outbox),
      configuredStatus_(StatusFromSettings(settings)),
      checkSeconds_(settings.GetFloat("mobile_analytics.dependency_seconds", 0.3f)) {}

DependencyStatus LocalMobileAnalytics::StatusFromSettings(const engine::Settings& settings) {
  const std::string name = settings.GetString("mobile_analytics.dependency_status", "available");
  if (const auto status = DependencyStatusNamed(name)) return *status;
  // A misspelt setting counts as unavailable, so once a check has answered, events stop with a
  // warning instead of passing as if all were well.
  engine::Log::Warning("mobile analytics: unknown dependency status \"" + name + "\"; using unavailable_other");
  return DependencyStatus::UnavailableOther;
}

void LocalMobileAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  queue_.Post(checkSeconds_, [this, done = std::move(done)] {
    // Stored before done is called, so events logged from inside done already follow the answer.
    // An empty done is allowed.
    checkedStatus_ = configuredStatus_;
    if (done) done(configuredStatus_);
  });
}

void LocalMobileAnalytics::CreateDefaultApp() {
  if (defaultAppCreated_) return;
  defaultAppCreated_ = true;
  engine::Log::Info("mobile analytics: default app created");
}

void LocalMobileAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  collectionEnabled_ = enabled;
  engine::Log::Info(std::string("mobile analytics: collection ") + (enabled ? "enabled" : "disabled"));
}

void LocalMobileAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  userProperties_[std::string(name)] = value;
}

// Clears only the user properties; the collection switch, the check's answer and records already
// in the outbox stay as they are.
void LocalMobileAnalytics::ResetAnalyticsData() {
  userProperties_.clear();
  engine::Log::Info("mobile analytics: analytics data reset");
}

std::string LocalMobileAnalytics::userProperty(std::string_view name) const {
  const auto found = userProperties_.find(name);
  return found == userProperties_.end() ? std::string() : found->second;
}

void LocalMobileAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (checkedStatus_ && *checkedStatus_ != DependencyStatus::Available) {
    if (!warnedUnavailable_) engine::Log::Warning("mobile analytics: dependencies unavailable; events are dropped");
    // Never cleared in this class, so the warning appears once per object however many events are
    // dropped.
    warnedUnavailable_ = true;
    return;
  }
  if (!collectionEnabled_) return;
  nlohmann::ordered_json context = nlohmann::ordered_json::object();
  if (!userProperties_.empty()) context["user_properties"] = userProperties_;
  outbox_.Append(kService, name, ParametersAsJson(parameters), context);
}

}  // namespace washday::services
