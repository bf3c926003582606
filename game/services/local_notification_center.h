#pragma once
// The desktop stand-in of the local-notification service: it keeps the channels, the
// scheduled reminders and the ones shown in a small JSON file a person can read
// ("notifications.json" in the data folder) and logs what it does. Reminders whose
// time passed while the app was away count as shown from the next start on.
//
//   {"channels": [{"id": "ChannelId", ...}],
//    "scheduled": [{"id": 1, "channel": "ChannelId", "title": "...", "text": "...",
//                   "fire_time": "2026-12-26T19:00:00", "number": 1, ...}],
//    "delivered": [...]}
#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "game/services/notification_center.h"

namespace washday::services {

class LocalNotificationCenter : public NotificationCenter {
 public:
  static constexpr std::string_view kFileName = "notifications.json";
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // Reads the file in the folder, if there is one; a damaged file is set aside with a warning.
  explicit LocalNotificationCenter(std::filesystem::path folder, Clock clock = std::chrono::system_clock::now);

  void RegisterChannel(const NotificationChannel& channel) override;
  int SendNotification(const ScheduledNotification& notification, const std::string& channelId) override;
  void CancelAllScheduledNotifications() override;
  void CancelAllDisplayedNotifications() override;
  bool LaunchedByNotification() const override { return false; }

  const nlohmann::ordered_json& scheduled() const { return state_["scheduled"]; }
  const nlohmann::ordered_json& delivered() const { return state_["delivered"]; }
  std::filesystem::path path() const { return folder_ / kFileName; }

  // The fire time as written in the file: local "yyyy-MM-ddTHH:mm:ss".
  static std::string TimeText(const engine::LocalDateTime& time);

 private:
  void Load();
  void DeliverDue();
  void Save();
  bool HasChannel(const std::string& id) const;

  std::filesystem::path folder_;
  Clock clock_;
  nlohmann::ordered_json state_;
  bool warnedWrite_ = false;
};

}  // namespace washday::services
