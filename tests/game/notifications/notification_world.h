/*
 * Lets the reminder tests run the schedule rule without touching the platform. A test hands its
 * own two vectors to the recording wrapper, runs the code and then reads them: one tells the order
 * of the calls, the other what is scheduled. The saved date goes through a real store, so it can
 * be read back by a model created later in the same test.
 */
#pragma once
// What the reminder tests share: the store in a fresh folder, a local clock set by the
// test, and a recording wrapper in place of the platform's notifications.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/app_paths.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "engine/platform/local_date_time.h"
#include "game/notifications/local_notification/i_local_notification.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday::test {

// The instant of a local calendar time.
inline std::chrono::system_clock::time_point LocalInstant(int year, int month, int day, int hour, int minute,
                                                          int second) {
  std::tm fields{};
  // std::tm counts years from 1900 and months from 0, so December 2026 becomes 126 and 11.
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving time applies on that date.
  fields.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&fields));
}

inline engine::LocalDateTime Local(int year, int month, int day, int hour, int minute, int second) {
  return {year, month, day, hour, minute, second, 0};
}

struct ScheduledCall {
  std::string title;
  std::string message;
  int badge = 0;
  int seconds = 0;
};

// Records what the schedule rule asks of the platform, in order.
class RecordingNotification : public ILocalNotification {
 public:
  explicit RecordingNotification(std::vector<std::string>& calls, std::vector<ScheduledCall>& scheduled)
      : calls_(calls), scheduled_(scheduled) {}
  void ScheduleNotification(const std::string& title, const std::string& message, int32_t badgeCount,
                            int32_t elapsedTime) override {
    calls_.push_back("schedule");
    scheduled_.push_back({title, message, badgeCount, elapsedTime});
  }
  void CancelScheduledNotifications() override {
    calls_.push_back("cancel");
    // Keeps scheduled to what would still be pending, while calls_ keeps the whole history.
    scheduled_.clear();
  }
  void ClearDeliveredNotifications() override { calls_.push_back("clear"); }
  bool LaunchAppWithNotification() override {
    calls_.push_back("launched?");
    return false;
  }
  bool HasNotificationPermission() override {
    calls_.push_back("permission?");
    return true;
  }

 private:
  // References to the test's vectors, which must outlive the wrapper.
  std::vector<std::string>& calls_;
  std::vector<ScheduledCall>& scheduled_;
};

// Members are destroyed in reverse, so the store system goes before the store it was built on, and
// the folder goes last.
class StoreFolder : public ::testing::Test {
 protected:
  StoreFolder() {
    engine::SetPersistentDataPath(folder.path());
    store.emplace(engine::KvStore::FileIn(folder.path()));
    storeSystem.emplace(*store);
  }

  engine::test::TempFolder folder;
  std::optional<engine::KvStore> store;
  std::optional<engine::KvStoreSystem> storeSystem;
};

}  // namespace washday::test
