#include "game/notifications/core_domain/notification_view_model.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/platform/kv_store_system.h"
#include "game/notifications/core_domain/local_ticks.h"

namespace washday {

NotificationViewModel::NotificationViewModel(std::unique_ptr<ILocalNotification> localNotification, Clock now)
    : _localNotification(std::move(localNotification)), now_(std::move(now)) {
  OnResume();
}

void NotificationViewModel::OnResume() {
  const auto scheduled = LoadScheduledNotifyDate();
  if (!scheduled || LocalTicks(*scheduled) > LocalTicks(now_())) return;
  // Asked as the platform expects after a reminder's time; the answers change nothing.
  _localNotification->LaunchAppWithNotification();
  _localNotification->HasNotificationPermission();
}

void NotificationViewModel::ClearNotifications() {
  _localNotification->ClearDeliveredNotifications();
  _localNotification->CancelScheduledNotifications();
}

// One text is a series of one: the next 19:00 reminder, with the saved date.
void NotificationViewModel::RegisterNotifications(const std::string& text) {
  RegisterNotifications(std::vector<std::string>{text});
}

void NotificationViewModel::RegisterNotifications(const std::vector<std::string>& texts) {
  ClearNotifications();
  // Whole seconds, so that every reminder lands on 19:00:00 exactly.
  engine::LocalDateTime now = now_();
  now.millisecond = 0;
  const int firstDay = now.hour < NotifyHour ? 0 : 1;
  for (size_t i = 0; i < texts.size(); ++i) {
    const engine::LocalDateTime fire = DateAfter(now, firstDay + static_cast<int>(i), NotifyHour, 0, 0);
    Schedule(texts[i], static_cast<int>(i), fire, now);
    if (i == 0) SaveScheduledNotifyDate(fire);
  }
}

// Title and message are the two lines of the text. A text without its message line
// becomes a reminder with the text as title; an empty text schedules nothing.
void NotificationViewModel::Schedule(const std::string& text, int index, const engine::LocalDateTime& fire,
                                     const engine::LocalDateTime& now) {
  if (text.empty()) {
    engine::Log::Warning("notifications: reminder " + std::to_string(index + 1) + " has no text; not scheduled");
    return;
  }
  const size_t lineBreak = text.find('\n');
  const std::string title = text.substr(0, lineBreak);
  std::string message = lineBreak == std::string::npos ? std::string() : text.substr(lineBreak + 1);
  message = message.substr(0, message.find('\n'));
  if (lineBreak == std::string::npos)
    engine::Log::Warning("notifications: reminder " + std::to_string(index + 1) + " has no message line");
  const auto seconds = static_cast<int32_t>((LocalTicks(fire) - LocalTicks(now)) / kTicksPerSecond);
  _localNotification->ScheduleNotification(title, message, index + 1, seconds);
}

bool NotificationViewModel::HasScheduledNotification() const {
  return engine::KvStoreSystem::Store().HasKey(ScheduledNotifyDatePrefsKey);
}

void NotificationViewModel::SaveScheduledNotifyDate(const engine::LocalDateTime& date) {
  engine::KvStoreSystem::Store().SetString(ScheduledNotifyDatePrefsKey, std::to_string(LocalTicks(date)));
}

std::optional<engine::LocalDateTime> NotificationViewModel::LoadScheduledNotifyDate() const {
  if (!HasScheduledNotification()) return std::nullopt;
  const std::string text = engine::KvStoreSystem::Store().GetString(ScheduledNotifyDatePrefsKey);
  int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  if (error != std::errc() || end != text.data() + text.size() || ticks < 0) return std::nullopt;
  return FromLocalTicks(ticks);
}

}  // namespace washday
