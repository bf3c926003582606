/*
 * Translates each reminder request into a notification for the platform's center, turning its
 * delay in seconds into a local fire time counted from one clock reading shared by the series.
 */
#include "game/notifications/local_notification/android_local_notification.h"

namespace washday {

// The center is held by reference and must outlive this object. The channel is registered here
// because every later send names its id.
AndroidLocalNotification::AndroidLocalNotification(services::NotificationCenter& center, Clock clock)
    : center_(center), clock_(std::move(clock)) {
  services::NotificationChannel channel;
  channel.id = ChannelId;
  channel.name = ChannelName;
  channel.description = ChannelDescription;
  center_.RegisterChannel(channel);
}

void AndroidLocalNotification::ScheduleNotification(const std::string& title, const std::string& message,
                                                    int32_t badgeCount, int32_t elapsedTime) {
  services::ScheduledNotification notification;
  notification.title = title;
  notification.text = message;
  notification.smallIcon = "icon_small";
  notification.largeIcon = "icon_large";
  // One reading for the whole series, so its reminders keep their time of day however
  // long each write of the schedule takes.
  if (!seriesStart_) seriesStart_ = clock_();
  // With a series start of 12:00:00, a delay of 25200 seconds gives 19:00:00 that day and 111600
  // gives 19:00:00 the next day.
  notification.fireTime = engine::LocalDateTime::At(*seriesStart_ + std::chrono::seconds(elapsedTime));
  notification.number = badgeCount;
  center_.SendNotification(notification, ChannelId);
}

void AndroidLocalNotification::CancelScheduledNotifications() {
  // The next series must take its own clock reading; with the old one kept, its delays would count
  // from the earlier series' start.
  seriesStart_.reset();
  center_.CancelAllScheduledNotifications();
}

void AndroidLocalNotification::ClearDeliveredNotifications() { center_.CancelAllDisplayedNotifications(); }

bool AndroidLocalNotification::LaunchAppWithNotification() { return center_.LaunchedByNotification(); }

}  // namespace washday
