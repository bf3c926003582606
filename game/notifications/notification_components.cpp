/*
 * Binds the reminder component classes to the names they are registered under.
 */
#include "game/notifications/notification_components.h"

#include "game/notifications/core_view/local_notification_text_provider.h"
#include "game/notifications/core_view/notification_view.h"

namespace washday {

void RegisterNotificationComponents(engine::ComponentRegistry& registry) {
  // The string is separate from the class name, so renaming the class must leave it unchanged for
  // existing scenes to load.
  registry.Register<LocalNotificationTextProvider>("LocalNotificationTextProvider");
  registry.Register<NotificationView>("NotificationView");
}

}  // namespace washday
