#pragma once
// Reminders where there is no notification service: every call is written to the log.
#include "game/notifications/local_notification/i_local_notification.h"

namespace washday {

class EditorLocalNotification : public ILocalNotification {
 public:
  void ScheduleNotification(const std::string& title, const std::string& message, int32_t badgeCount,
                            int32_t elapsedTime) override;
  void CancelScheduledNotifications() override;
  void ClearDeliveredNotifications() override;
  bool LaunchAppWithNotification() override { return false; }
  bool HasNotificationPermission() override { return true; }
};

}  // namespace washday
