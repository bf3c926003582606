#pragma once
// Hooks the app's life-cycle: on leaving the foreground (and on quitting) a fresh
// series of the seven reminders is scheduled; on coming back, and at start, they are
// cancelled and the shown ones removed. Its object lives for the whole run.
#include <memory>

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "game/notifications/core_domain/notification.h"
#include "game/notifications/core_view/local_notification_text_provider.h"

namespace washday {

class NotificationView : public engine::Component {
 public:
  engine::Ref<LocalNotificationTextProvider> _notificationTextProvider;

  static void Describe(engine::Fields<NotificationView>& fields);

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void ClearNotifications();
  void RegisterNotification();

 private:
  std::unique_ptr<INotification> _notificationModel;
};

}  // namespace washday
