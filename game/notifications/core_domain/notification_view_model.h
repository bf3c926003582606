#pragma once
// The schedule rule: the previous series cancelled, then one reminder a day at 19:00
// from today (tomorrow once it is 19:00 or later), one per text, badges counting up,
// and the first fire time kept in the store under "ScheduledNotificationDate".
#include <functional>
#include <memory>
#include <optional>

#include "engine/platform/local_date_time.h"
#include "game/notifications/core_domain/notification.h"
#include "game/notifications/local_notification/i_local_notification.h"

namespace washday {

class NotificationViewModel : public INotification {
 public:
  static constexpr const char* ScheduledNotifyDatePrefsKey = "ScheduledNotificationDate";
  static constexpr int NotifyHour = 19;
  using Clock = std::function<engine::LocalDateTime()>;

  // Takes the wrapper, then OnResume().
  explicit NotificationViewModel(std::unique_ptr<ILocalNotification> localNotification,
                                 Clock now = engine::LocalDateTime::Now);

  void ClearNotifications() override;
  // Not used by the game: a single text is refused with an error in the log.
  void RegisterNotifications(const std::string& text) override;
  void RegisterNotifications(const std::vector<std::string>& texts) override;
  void OnResume() override;

  bool HasScheduledNotification() const;
  void SaveScheduledNotifyDate(const engine::LocalDateTime& date);
  std::optional<engine::LocalDateTime> LoadScheduledNotifyDate() const;

 private:
  void Schedule(const std::string& text, int index, const engine::LocalDateTime& fire,
                const engine::LocalDateTime& now);

  std::unique_ptr<ILocalNotification> _localNotification;
  Clock now_;
};

}  // namespace washday
