/*
 * Stands in for the notification service by writing each schedule, cancel and clear request to the
 * log, without keeping a schedule.
 */
#include "game/notifications/local_notification/editor_local_notification.h"

#include "engine/core/log.h"

namespace washday {

void EditorLocalNotification::ScheduleNotification(const std::string& title, const std::string& message,
                                                   int32_t badgeCount, int32_t elapsedTime) {
  // The delay is logged as received, in seconds from now: a reminder seven hours ahead shows as
  // 25200.
  engine::Log::Info("Local Notification Scheduled\nTitle : " + title + "\nMessage : " + message + "\nBadge Count : " +
                    std::to_string(badgeCount) + "\nElapsed Time Sec : " + std::to_string(elapsedTime));
}

void EditorLocalNotification::CancelScheduledNotifications() { engine::Log::Info("Cancel scheduled notification"); }

void EditorLocalNotification::ClearDeliveredNotifications() { engine::Log::Info("Clear delivered notification"); }

}  // namespace washday
