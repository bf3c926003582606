#pragma once
// The wrapper the game holds: forwards every call to the platform's implementation,
// the notification service when the app provides one, else the logging one.
#include <memory>

#include "game/notifications/local_notification/i_local_notification.h"

namespace washday {

class LocalNotification : public ILocalNotification {
 public:
  LocalNotification();
  explicit LocalNotification(std::unique_ptr<ILocalNotification> localNotification)
      : _localNotification(std::move(localNotification)) {}

  void ScheduleNotification(const std::string& title, const std::string& message, int32_t badgeCount,
                            int32_t elapsedTime) override {
    _localNotification->ScheduleNotification(title, message, badgeCount, elapsedTime);
  }
  void CancelScheduledNotifications() override { _localNotification->CancelScheduledNotifications(); }
  void ClearDeliveredNotifications() override { _localNotification->ClearDeliveredNotifications(); }
  bool LaunchAppWithNotification() override { return _localNotification->LaunchAppWithNotification(); }
  bool HasNotificationPermission() override { return _localNotification->HasNotificationPermission(); }

 private:
  std::unique_ptr<ILocalNotification> _localNotification;
};

}  // namespace washday
