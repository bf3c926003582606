/*
 * Keeps notification channels, scheduled reminders and delivered reminders in one JSON document
 * and writes the whole of it back after a change. The constructor loads the saved document, then
 * moves overdue reminders to the delivered list. A channel has to be registered before
 * SendNotification accepts reminders for it. Ids come from next_id inside the document, so they go
 * on rising across restarts as long as the document loads.
 */
#include "game/services/local_notification_center.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace washday::services {
namespace {

nlohmann::ordered_json EmptyState() {
  return {{"channels", nlohmann::ordered_json::array()},
          {"scheduled", nlohmann::ordered_json::array()},
          {"delivered", nlohmann::ordered_json::array()},
          {"next_id", 1}};
}

bool IsValidState(const nlohmann::ordered_json& state) {
  if (!state.is_object()) return false;
  // Presence is tested first because indexing a const JSON object with a missing key is not
  // allowed.
  for (const char* list : {"channels", "scheduled", "delivered"})
    if (!state.contains(list) || !state[list].is_array()) return false;
  // DeliverDue reads fire_time with get<std::string>, which throws on another type, so the form is
  // settled here before the document is adopted.
  for (const auto& entry : state["scheduled"])
    if (!entry.is_object() || !entry.contains("fire_time") || !entry["fire_time"].is_string()) return false;
  return state.contains("next_id") && state["next_id"].is_number_integer();
}

}  // namespace

LocalNotificationCenter::LocalNotificationCenter(std::filesystem::path folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)), state_(EmptyState()) {
  // Loading comes first, as DeliverDue works on the loaded reminders. If nothing loads, state_ is
  // still the empty document, whose lists exist and can be indexed.
  Load();
  DeliverDue();
}

std::string LocalNotificationCenter::TimeText(const engine::LocalDateTime& time) {
  // Zero-padded fields from year down to second make text order equal time order: "T09:30:00"
  // sorts before "T10:00:00" on the same day. DeliverDue depends on this when it compares texts.
  return time.Format("yyyy-MM-ddTHH:mm:ss");
}

void LocalNotificationCenter::Load() {
  const auto text = engine::ReadTextFile(path());
  if (!text) return;
  // Exceptions are off, so broken text yields a discarded value, which is not an object and fails
  // IsValidState.
  auto state = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (IsValidState(state)) {
    state_ = std::move(state);
    return;
  }
  engine::Log::Warning("notifications: " + path().string() + " is not a schedule this game wrote; starting empty");
  std::error_code ec;
  // Moving the file aside keeps its content from being overwritten by the next Save. The error
  // code keeps a failed rename from throwing, and the game starts empty either way.
  std::filesystem::rename(path(), path().string() + ".corrupt", ec);
}

// Reminders due by now were shown while the app was away.
void LocalNotificationCenter::DeliverDue() {
  const std::string now = TimeText(engine::LocalDateTime::At(clock_()));
  // This reference stays good while "delivered" is indexed below because that key already exists;
  // adding a new key to an ordered object could move its members.
  auto& scheduled = state_["scheduled"];
  nlohmann::ordered_json waiting = nlohmann::ordered_json::array();
  for (auto& entry : scheduled) {
    // A reminder due in this very second counts as delivered.
    if (entry["fire_time"].get<std::string>() <= now) state_["delivered"].push_back(entry);
    else waiting.push_back(entry);
  }
  // Equal sizes mean nothing was due, so the file is not rewritten.
  if (waiting.size() == scheduled.size()) return;
  engine::Log::Info("notifications: " + std::to_string(scheduled.size() - waiting.size()) +
                    " reminder(s) were shown while the game was away");
  scheduled = std::move(waiting);
  Save();
}

bool LocalNotificationCenter::HasChannel(const std::string& id) const {
  for (const auto& channel : state_["channels"])
    if (channel.value("id", "") == id) return true;
  return false;
}

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
  // The first registration wins: calling again with the same id and other settings changes
  // nothing.
  if (HasChannel(channel.id)) return;
  state_["channels"].push_back({{"id", channel.id},
                                {"name", channel.name},
                                {"description", channel.description},
                                {"importance", channel.importance},
                                {"can_bypass_dnd", channel.canBypassDnd},
                                {"can_show_badge", channel.canShowBadge},
                                {"enable_lights", channel.enableLights},
                                {"enable_vibration", channel.enableVibration},
                                {"lock_screen_visibility", channel.lockScreenVisibility}});
  Save();
}

int LocalNotificationCenter::SendNotification(const ScheduledNotification& notification, const std::string& channelId) {
  if (!HasChannel(channelId)) {
    engine::Log::Warning("notifications: no channel \"" + channelId + "\"; the reminder is not scheduled");
    return -1;
  }
  const int id = state_["next_id"].get<int>();
  // The first reminder of an empty document gets 1 and leaves 2 here. Cancelling does not turn the
  // counter back, so ids are not reused.
  state_["next_id"] = id + 1;
  const std::string fireTime = TimeText(notification.fireTime);
  state_["scheduled"].push_back({{"id", id},
                                 {"channel", channelId},
                                 {"title", notification.title},
                                 {"text", notification.text},
                                 {"fire_time", fireTime},
                                 {"number", notification.number},
                                 {"small_icon", notification.smallIcon},
                                 {"large_icon", notification.largeIcon}});
  engine::Log::Info("notifications: reminder " + std::to_string(id) + " scheduled for " + fireTime);
  Save();
  return id;
}

void LocalNotificationCenter::CancelAllScheduledNotifications() {
  engine::Log::Info("notifications: " + std::to_string(state_["scheduled"].size()) +
                    " scheduled reminder(s) cancelled");
  state_["scheduled"] = nlohmann::ordered_json::array();
  Save();
}

void LocalNotificationCenter::CancelAllDisplayedNotifications() {
  engine::Log::Info("notifications: " + std::to_string(state_["delivered"].size()) + " shown reminder(s) removed");
  state_["delivered"] = nlohmann::ordered_json::array();
  Save();
}

void LocalNotificationCenter::Save() {
  const engine::WriteResult result = engine::WriteFileAtomic(path(), state_.dump(2) + "\n");
  if (result.ok) {
    // A success rearms the warning, so a run of failures is logged once and a later run again.
    // Failed changes stay in state_, and the next successful Save writes them too.
    warnedWrite_ = false;
    return;
  }
  if (!warnedWrite_) engine::Log::Warning("notifications: cannot write " + path().string() + ": " + result.error);
  warnedWrite_ = true;
}

}  // namespace washday::services
