/*
 * Filters design events into the outbox and releases remote configuration values after a delay.
 * Initialize has to come first: Send drops events until it has been called, but does not wait for
 * the queued callback that sets initialized_. Both NewDesignEvent overloads go through Send, which
 * tests initialisation, submission and the id in that order. Callers get their own default for a
 * remote value until OnRemoteConfigsArrived has run.
 */
#include "game/services/local_game_analytics.h"

#include <string>

#include "engine/core/log.h"

namespace washday::services {
namespace {

constexpr size_t kMaxParts = 5;
constexpr size_t kMaxPartLength = 64;

bool IsAllowedInDesignEvent(char c) {
  const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return alphanumeric || std::string_view(" -_.()!?").find(c) != std::string_view::npos;
}

// The service's rule for design event ids: one to five parts joined by ":", each
// 1 … 64 characters of letters, digits, spaces and "-_.()!?".
bool IsValidDesignEventId(std::string_view eventId) {
  size_t parts = 0;
  // The bound includes the size itself so that an empty last part is seen: for "a:" the second
  // pass starts at 2, finds nothing there and rejects the id. An empty id fails the same way on
  // the first pass.
  for (size_t from = 0; from <= eventId.size(); ++parts) {
    const size_t colon = std::min(eventId.find(':', from), eventId.size());
    const std::string_view part = eventId.substr(from, colon - from);
    if (part.empty() || part.size() > kMaxPartLength) return false;
    for (const char c : part)
      if (!IsAllowedInDesignEvent(c)) return false;
    // After the last part colon equals the size, so this steps one past it and ends the loop;
    // "a:b" gives from = 2, then 4, with parts = 2.
    from = colon + 1;
  }
  return parts <= kMaxParts;
}

}  // namespace

LocalGameAnalytics::LocalGameAnalytics(const engine::Settings& settings, MainThreadQueue& queue, Outbox& outbox)
    : settings_(settings), queue_(queue), outbox_(outbox) {}

void LocalGameAnalytics::Initialize() {
  if (initializeCalled_) return;
  initializeCalled_ = true;
  queue_.Post(0.0, [this] {
    initialized_ = true;
    engine::Log::Info("game analytics: initialised");
  });
  // With the setting false no arrival is posted, so listeners are not called and lookups keep
  // returning the caller's default.
  if (!settings_.GetBool("analytics.remote_config_available", true)) {
    engine::Log::Info("game analytics: the remote configuration is switched off in the settings");
    return;
  }
  queue_.Post(settings_.GetFloat("analytics.remote_config_seconds", 1.0f), [this] { OnRemoteConfigsArrived(); });
}

void LocalGameAnalytics::OnRemoteConfigsArrived() {
  // Set before the listeners run, so a listener that asks for a value at once can get the remote
  // one.
  remoteConfigsReady_ = true;
  engine::Log::Info("game analytics: remote configuration ready");
  remoteConfigsUpdated_.Invoke();
}

void LocalGameAnalytics::SetEnabledEventSubmission(bool enabled) {
  submissionEnabled_ = enabled;
  engine::Log::Info(std::string("game analytics: event submission ") + (enabled ? "enabled" : "disabled"));
}

void LocalGameAnalytics::NewDesignEvent(std::string_view eventId) { Send(eventId, nlohmann::ordered_json::object()); }

void LocalGameAnalytics::NewDesignEvent(std::string_view eventId, float value) { Send(eventId, {{"value", value}}); }

void LocalGameAnalytics::SetCustomDimension01(std::string_view value) { customDimension01_ = value; }

void LocalGameAnalytics::Send(std::string_view eventId, const nlohmann::ordered_json& parameters) {
  if (!initializeCalled_) {
    if (!warnedNotInitialized_) engine::Log::Warning("game analytics: events before initialisation are dropped");
    warnedNotInitialized_ = true;
    return;
  }
  if (!submissionEnabled_) return;
  if (!IsValidDesignEventId(eventId)) {
    engine::Log::Warning("game analytics: design event \"" + std::string(eventId) + "\" is not a valid id; dropped");
    return;
  }
  nlohmann::ordered_json context = nlohmann::ordered_json::object();
  // The dimension is read as each event is sent, so a change affects later events only, and
  // setting it to an empty text leaves the field out again.
  if (!customDimension01_.empty()) context["custom_01"] = customDimension01_;
  outbox_.Append(kService, eventId, parameters, context);
}

std::string LocalGameAnalytics::GetRemoteConfigsValueAsString(std::string_view key,
                                                              std::string_view defaultValue) const {
  const std::string settingKey = "analytics.remote_configs." + std::string(key);
  // The empty key is refused because it would look up the bare prefix; "config_name" looks up
  // "analytics.remote_configs.config_name".
  if (!remoteConfigsReady_ || key.empty() || !settings_.Has(settingKey)) return std::string(defaultValue);
  return settings_.GetString(settingKey, defaultValue);
}

int LocalGameAnalytics::AddRemoteConfigsListener(std::function<void()> listener) {
  return remoteConfigsUpdated_.AddListener(std::move(listener));
}

void LocalGameAnalytics::RemoveRemoteConfigsListener(int id) { remoteConfigsUpdated_.RemoveListener(id); }

}  // namespace washday::services
