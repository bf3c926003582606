#pragma once
// Reminders through the platform's local-notification service (on the desktop, its
// stand-in that keeps the schedule in the data folder): one channel, two icons.
#include <chrono>
#include <functional>
#include <optional>

#include "game/notifications/local_notification/i_local_notification.h"
#include "game/services/notification_center.h"

namespace washday {

class AndroidLocalNotification : public ILocalNotification {
 public:
  static constexpr const char* ChannelId = "ChannelId";
  static constexpr const char* ChannelName = "ChannelName";
  static constexpr const char* ChannelDescription = "ChannelDescription";
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // Registers the channel with the service.
  explicit AndroidLocalNotification(services::NotificationCenter& center, Clock clock = std::chrono::system_clock::now);

  void ScheduleNotification(const std::string& title, const std::string& message, int32_t badgeCount,
                            int32_t elapsedTime) override;
  void CancelScheduledNotifications() override;
  void ClearDeliveredNotifications() override;
  bool LaunchAppWithNotification() override;
  bool HasNotificationPermission() override { return true; }

 private:
  services::NotificationCenter& center_;
  Clock clock_;
  // The reading of the clock the series scheduled since the last cancel counts from.
  std::optional<std::chrono::system_clock::time_point> seriesStart_;
};

}  // namespace washday
