/*
 * Picks the implementation behind the wrapper once, when it is constructed, so a notification
 * center that becomes available later is not picked up by an existing wrapper.
 */
#include "game/notifications/local_notification/local_notification.h"

#include "game/notifications/local_notification/android_local_notification.h"
#include "game/notifications/local_notification/editor_local_notification.h"
#include "game/services/service_directory.h"

namespace washday {
namespace {

std::unique_ptr<ILocalNotification> PlatformNotification() {
  if (auto* center = services::ServiceDirectory::Find<services::NotificationCenter>())
    return std::make_unique<AndroidLocalNotification>(*center);
  // Falling back to the logging version keeps the pointer non-null, which the forwarding methods
  // rely on.
  return std::make_unique<EditorLocalNotification>();
}

}  // namespace

LocalNotification::LocalNotification() : _localNotification(PlatformNotification()) {}

}  // namespace washday
