/*
 * Turns the app's pause, resume and quit events into calls on the reminder model, which Awake
 * creates and the other handlers rely on.
 */
#include "game/notifications/core_view/notification_view.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/notifications/core_domain/notification_view_model.h"
#include "game/notifications/local_notification/local_notification.h"

namespace washday {

void NotificationView::Describe(engine::Fields<NotificationView>& fields) {
  fields.Field("_notificationTextProvider", &NotificationView::_notificationTextProvider);
}

void NotificationView::Awake() {
  _notificationModel = std::make_unique<NotificationViewModel>(std::make_unique<LocalNotification>());
  ClearNotifications();
  world().DontDestroyOnLoad(object());
}

void NotificationView::OnApplicationPause(bool paused) {
  // A pause followed by a quit registers twice; the model cancels the previous series first, so
  // the second one replaces it instead of doubling the reminders.
  if (paused) RegisterNotification();
  else ClearNotifications();
}

void NotificationView::OnApplicationQuit() { RegisterNotification(); }

void NotificationView::ClearNotifications() {
  // Runs first so that the model asks about a launch through a reminder before the shown reminders
  // are removed.
  _notificationModel->OnResume();
  _notificationModel->ClearNotifications();
}

void NotificationView::RegisterNotification() {
  const LocalNotificationTextProvider* provider = _notificationTextProvider.get();
  if (!provider) {
    engine::Log::Warning("NotificationView: no text provider; no reminders scheduled");
    return;
  }
  _notificationModel->RegisterNotifications(provider->GetRandomNotificationTexts());
}

}  // namespace washday
