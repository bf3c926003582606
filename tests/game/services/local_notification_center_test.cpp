// The desktop notification service: the file it keeps, reminders shown while the game
// was away, and a file it did not write.
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "game/services/launch_link.h"
#include "game/services/local_notification_center.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday::services {
namespace {

// The clock is a plain member that a test moves forward, so hours pass at once. Opening another
// center on the same folder stands for the next start of the game.
class NotificationFile : public ::testing::Test {
 protected:
  std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
  // The center reads the time through the fixture, so a change to `now` also reaches a center that
  // is already open, and a center must not outlive the fixture.
  LocalNotificationCenter Open() {
    return LocalNotificationCenter(folder.path(), [this] { return now; });
  }
  static ScheduledNotification At(std::chrono::system_clock::time_point when, const std::string& title) {
    ScheduledNotification notification;
    notification.title = title;
    notification.text = "text";
    notification.fireTime = engine::LocalDateTime::At(when);
    notification.number = 1;
    return notification;
  }
  engine::test::TempFolder folder;
};

TEST_F(NotificationFile, KeepsTheScheduleAcrossStartsAndShowsWhatFellDueMeanwhile) {
  {
    // The inner scope destroys this center before the next one opens, so whatever the second one
    // knows has come from the file.
    LocalNotificationCenter center = Open();
    center.RegisterChannel({"ChannelId", "ChannelName", "ChannelDescription"});
    EXPECT_EQ(center.SendNotification(At(now + std::chrono::hours(1), "soon"), "ChannelId"), 1);
    EXPECT_EQ(center.SendNotification(At(now + std::chrono::hours(30), "later"), "ChannelId"), 2);
  }
  // Two hours on, the one-hour reminder is past due and has moved to the delivered list, while the
  // thirty-hour one is still 28 hours away and stays scheduled.
  now += std::chrono::hours(2);
  LocalNotificationCenter center = Open();
  ASSERT_EQ(center.scheduled().size(), 1u);
  EXPECT_EQ(center.scheduled()[0]["title"], "later");
  ASSERT_EQ(center.delivered().size(), 1u);
  EXPECT_EQ(center.delivered()[0]["title"], "soon");
  center.CancelAllDisplayedNotifications();
  EXPECT_TRUE(center.delivered().empty());
  // The channel is not registered again after the restart, so getting an id also shows that
  // channels are kept in the file. The id is 3 although reminder 1 has been shown and cleared:
  // used ids are not given out again.
  EXPECT_EQ(center.SendNotification(At(now + std::chrono::hours(1), "next"), "ChannelId"), 3) << "ids go on";
}

TEST_F(NotificationFile, ARemindersChannelMustBeRegistered) {
  LocalNotificationCenter center = Open();
  // Refusal is reported by the return value -1, and nothing is left behind in the schedule.
  EXPECT_EQ(center.SendNotification(At(now, "x"), "Unknown"), -1);
  EXPECT_TRUE(center.scheduled().empty());
}

TEST_F(NotificationFile, AFileItDidNotWriteIsSetAsideAndTheScheduleStartsEmpty) {
  for (const char* text : {"not json", "[]", R"({"channels": [], "scheduled": [{"id": 1}], "delivered": []})",
                           R"({"channels": {}, "scheduled": [], "delivered": [], "next_id": 1})"}) {
    ASSERT_TRUE(engine::WriteFileAtomic(folder / std::string(LocalNotificationCenter::kFileName), std::string(text)));
    LocalNotificationCenter center = Open();
    EXPECT_TRUE(center.scheduled().empty()) << text;
    // The round before left its own text under this name, so the copy set aside has to replace an
    // older one.
    EXPECT_EQ(engine::ReadTextFile(folder / "notifications.json.corrupt").value_or(""), text);
  }
}

TEST(LaunchLinkQuery, IsTheDecodedPartBetweenTheQuestionMarkAndTheFragment) {
  // Only a question mark before the first # starts a query, as the last case shows. %41%62 becomes
  // Ab, while escapes that are cut short or not hexadecimal stay as written, and a + is not turned
  // into a space.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"washday://open", ""},
      {"washday://open?", ""},
      {"washday://open?optout=1", "optout=1"},
      {"washday://open?a=%41%62&b=c#frag?x=1", "a=Ab&b=c"},
      {"washday://open?x=%zz%4", "x=%zz%4"},
      {"washday://open?x=%2", "x=%2"},
      {"https://washday.example/p?q=a+b%20c", "q=a+b c"},
      {"washday://open#frag?optout=1", ""},
  };
  for (const auto& [url, query] : cases) EXPECT_EQ(LaunchLink(url).GetUrlParameter(), query) << url;
}

}  // namespace
}  // namespace washday::services
