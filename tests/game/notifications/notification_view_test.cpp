// The reminders through the app's life-cycle, on the desktop notification service that
// keeps its schedule in the data folder.
#include <gmock/gmock.h>

#include <set>

#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/platform/localization.h"
#include "engine/platform/resources.h"
#include "game/notifications/core_view/notification_view.h"
#include "game/services/local_notification_center.h"
#include "game/services/service_directory.h"
#include "tests/game/notifications/notification_world.h"

namespace washday::test {
namespace {

// Drives the view through pause, resume, quit and restart. The service and the store both write to
// the fixture's temporary folder, so a second StartApp finds what the first run left.
class Lifecycle : public StoreFolder {
 protected:
  Lifecycle() {
    engine::Resources::Instance().SetRoot(WASHDAY_ASSETS_DIR);
    engine::Localization::Instance().SetSelectedLocale("en");
    StartApp();
  }
  // The directory holds the address of center, a member that is destroyed before world.
  // Withdrawing it here keeps the view from reaching a dead service while its world goes.
  ~Lifecycle() override { services::ServiceDirectory::Provide<services::NotificationCenter>(nullptr); }

  // A start of the app: the service reads its file, then the view is created.
  void StartApp() {
    // On a restart emplace destroys the old world first, while the old service is still in place.
    // The new service then has to be provided before the view that uses it is created.
    world.emplace();
    center.emplace(folder.path());
    services::ServiceDirectory::Provide<services::NotificationCenter>(&*center);
    engine::Object& object = world->CreateObject("NotificationView");
    auto& texts = object.AddComponent<LocalNotificationTextProvider>();
    view = &object.AddComponent<NotificationView>();
    // Linked before a life-cycle event is sent, so the view has its texts when it schedules.
    view->_notificationTextProvider = &texts;
  }
  std::vector<std::string> ScheduledTitles() const {
    std::vector<std::string> titles;
    for (const auto& entry : center->scheduled()) titles.push_back(entry["title"]);
    return titles;
  }

  std::optional<engine::World> world;
  std::optional<services::LocalNotificationCenter> center;
  NotificationView* view = nullptr;
};

// Runs on the real clock, so it checks the hour and that the days differ, not particular dates.
TEST_F(Lifecycle, QuittingLeavesSevenRemindersAtSevenOnTheFollowingDaysWithSevenTexts) {
  world->SendApplicationQuit();
  const auto& scheduled = center->scheduled();
  ASSERT_EQ(scheduled.size(), 7u);
  std::set<std::string> texts;
  std::set<std::string> days;
  for (size_t i = 0; i < scheduled.size(); ++i) {
    const std::string fire = scheduled[i]["fire_time"];
    // The first ten characters are the date, yyyy-MM-dd, and the rest must be the time.
    EXPECT_EQ(fire.substr(10), "T19:00:00") << fire;
    EXPECT_EQ(scheduled[i]["number"], static_cast<int>(i) + 1);
    EXPECT_EQ(scheduled[i]["channel"], "ChannelId");
    texts.insert(scheduled[i]["title"].get<std::string>() + "\n" + scheduled[i]["text"].get<std::string>());
    days.insert(fire.substr(0, 10));
  }
  EXPECT_EQ(texts.size(), 7u);
  EXPECT_EQ(days.size(), 7u);
  EXPECT_TRUE(store->HasKey("ScheduledNotificationDate"));

  StartApp();  // the next start clears what the last run left
  // The reference scheduled belongs to the service that StartApp replaced, so the list is fetched
  // anew.
  EXPECT_TRUE(center->scheduled().empty());
  // The file is checked too, because reminders left in it would come back at the next start.
  const auto onDisk = nlohmann::json::parse(*engine::ReadTextFile(center->path()));
  EXPECT_TRUE(onDisk["scheduled"].empty());
}

TEST_F(Lifecycle, BackgroundForegroundBackgroundLeavesOnlyTheSecondSeries) {
  world->SendApplicationPause(true);
  const std::vector<std::string> first = ScheduledTitles();
  ASSERT_EQ(first.size(), 7u);
  world->SendApplicationPause(false);
  EXPECT_TRUE(center->scheduled().empty());
  world->SendApplicationPause(true);
  ASSERT_EQ(center->scheduled().size(), 7u);
  // The first series took the ids 1 to 7, and cancelling it does not start the count again.
  EXPECT_EQ(center->scheduled().front()["id"], 8) << "a new series, not the first one again";
  world->SendApplicationQuit();  // a pause followed by a quit still leaves one series
  EXPECT_EQ(center->scheduled().size(), 7u);
}

TEST_F(Lifecycle, TheNextSeriesUsesTheLanguageSelectedMeanwhile) {
  engine::Localization::Instance().SetSelectedLocale("ja");
  world->SendApplicationPause(true);
  // Switching back after the pause shows that the texts were fixed when the series was scheduled.
  engine::Localization::Instance().SetSelectedLocale("en");
  const auto table = nlohmann::json::parse(*engine::ReadTextFile(WASHDAY_ASSETS_DIR "/texts/notifications.json"));
  std::set<std::string> japanese;
  for (const auto& [key, value] : table["ja"].items())
    japanese.insert(LocalNotificationTextProvider::Unescape(value.get<std::string>()));
  for (const auto& entry : center->scheduled())
    EXPECT_TRUE(japanese.contains(entry["title"].get<std::string>() + "\n" + entry["text"].get<std::string>()))
        << entry["title"];
}

}  // namespace
}  // namespace washday::test
