#pragma once
// The notification wrapper: what the game asks of the platform's reminders.
#include <cstdint>
#include <string>

namespace washday {

class ILocalNotification {
 public:
  virtual ~ILocalNotification() = default;

  // Schedules a reminder elapsedTime seconds from now, with badgeCount as its number.
  virtual void ScheduleNotification(const std::string& title, const std::string& message, int32_t badgeCount,
                                    int32_t elapsedTime) = 0;
  virtual void CancelScheduledNotifications() = 0;
  virtual void ClearDeliveredNotifications() = 0;
  // Whether the app was last opened through one of its reminders.
  virtual bool LaunchAppWithNotification() = 0;
  virtual bool HasNotificationPermission() = 0;
};

}  // namespace washday
