#pragma once
// The platform's local-notification service as the game sees it: channels, reminders
// scheduled for a local time, cancelling the scheduled ones, removing the shown ones,
// and whether the app was opened through one of them.
#include <string>

#include "engine/platform/local_date_time.h"

namespace washday::services {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the service's default
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;  // private
};

struct ScheduledNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  engine::LocalDateTime fireTime;
  int number = 0;  // the badge count
};

class NotificationCenter {
 public:
  virtual ~NotificationCenter() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Schedules a reminder on a registered channel; returns its identifier.
  virtual int SendNotification(const ScheduledNotification& notification, const std::string& channelId) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void CancelAllDisplayedNotifications() = 0;
  // Whether the app was last opened by tapping one of its reminders.
  virtual bool LaunchedByNotification() const = 0;
};

}  // namespace washday::services
