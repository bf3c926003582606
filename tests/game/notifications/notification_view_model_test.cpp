// The schedule rule: fire times, seconds, badges, titles and messages, and the saved date.
#include <gmock/gmock.h>

#include "game/notifications/core_domain/local_ticks.h"
#include "game/notifications/core_domain/notification_view_model.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/game/notifications/notification_world.h"

namespace washday::test {
namespace {

using ::testing::ElementsAre;

// Runs the rule against a recording wrapper and a frozen clock, with the saved date going to the
// real store of StoreFolder.
class ScheduleRule : public StoreFolder {
 protected:
  // Models made in one test share the store and both vectors, so a second one behaves like a later
  // start of the app. The clock captures now by value and does not advance.
  NotificationViewModel Model(engine::LocalDateTime now) {
    return NotificationViewModel(std::make_unique<RecordingNotification>(calls, scheduled), [now] { return now; });
  }
  static std::vector<std::string> SevenTexts() {
    std::vector<std::string> texts;
    for (int i = 1; i <= 7; ++i) texts.push_back("Title " + std::to_string(i) + "\nMessage " + std::to_string(i));
    return texts;
  }

  std::vector<std::string> calls;
  std::vector<ScheduledCall> scheduled;
};

// One moment of registering and the dates that must follow from it.
struct FireCase {
  const char* name;
  engine::LocalDateTime now;
  int firstSeconds;                 // until the first reminder
  engine::LocalDateTime firstFire;  // the saved date
  engine::LocalDateTime lastFire;   // 19:00 six days after the first
};

class FirstReminder : public ScheduleRule, public ::testing::WithParamInterface<FireCase> {};

// The first delay is checked against the table and the others by their distance of one day, 86400
// seconds. The saved date is then read back through the store and compared as text down to the
// second.
TEST_P(FirstReminder, FallsOnTheNext1900AndTheSeriesRunsSevenDays) {
  const FireCase& when = GetParam();
  NotificationViewModel model = Model(when.now);
  model.RegisterNotifications(SevenTexts());
  ASSERT_EQ(scheduled.size(), 7u);
  EXPECT_EQ(scheduled[0].seconds, when.firstSeconds);
  for (size_t i = 1; i < scheduled.size(); ++i)
    EXPECT_EQ(scheduled[i].seconds - scheduled[i - 1].seconds, 86400) << "reminder " << i + 1;
  const auto saved = model.LoadScheduledNotifyDate();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Format("yyyy-MM-dd HH:mm:ss"), when.firstFire.Format("yyyy-MM-dd HH:mm:ss"));
  // The last day is counted on the calendar from the saved date, which exercises the ends of
  // months and years: six days after 28 February 2028 is 5 March, because that year has a 29
  // February.
  const engine::LocalDateTime last = DateAfter(*saved, 6, 19, 0, 0);
  EXPECT_EQ(last.Format("yyyy-MM-dd HH:mm:ss"), when.lastFire.Format("yyyy-MM-dd HH:mm:ss"));
}

// From 10:30 to 19:00 is 8.5 hours, or 30600 seconds. At 19:00:00 sharp today's time counts as
// passed, so the wait is a full 86400. From 23:59:59 it is 1 second to midnight plus 19 * 3600,
// which gives 68401.
INSTANTIATE_TEST_SUITE_P(Times, FirstReminder,
                         ::testing::Values(FireCase{"MorningGoesToday", Local(2026, 12, 25, 10, 30, 0), 30600,
                                                    Local(2026, 12, 25, 19, 0, 0), Local(2026, 12, 31, 19, 0, 0)},
                                           FireCase{"OneSecondBefore", Local(2026, 12, 25, 18, 59, 59), 1,
                                                    Local(2026, 12, 25, 19, 0, 0), Local(2026, 12, 31, 19, 0, 0)},
                                           FireCase{"AtSevenGoesTomorrow", Local(2026, 12, 25, 19, 0, 0), 86400,
                                                    Local(2026, 12, 26, 19, 0, 0), Local(2027, 1, 1, 19, 0, 0)},
                                           FireCase{"LateEveningGoesTomorrow", Local(2026, 12, 31, 23, 59, 59), 68401,
                                                    Local(2027, 1, 1, 19, 0, 0), Local(2027, 1, 7, 19, 0, 0)},
                                           FireCase{"Midnight", Local(2026, 3, 1, 0, 0, 0), 68400,
                                                    Local(2026, 3, 1, 19, 0, 0), Local(2026, 3, 7, 19, 0, 0)},
                                           FireCase{"AcrossALeapDay", Local(2028, 2, 27, 20, 0, 0), 82800,
                                                    Local(2028, 2, 28, 19, 0, 0), Local(2028, 3, 5, 19, 0, 0)}),
                         [](const auto& test) { return std::string(test.param.name); });

// From 10:30:00.999 only 30599.001 seconds remain. Cutting that down to 30599 would fire at
// 18:59:59.999, so the milliseconds must be dropped from now before subtracting.
TEST_F(ScheduleRule, MillisecondsOfNowDoNotPullTheReminderBeforeSeven) {
  engine::LocalDateTime now = Local(2026, 12, 25, 10, 30, 0);
  now.millisecond = 999;
  NotificationViewModel model = Model(now);
  model.RegisterNotifications(SevenTexts());
  EXPECT_EQ(scheduled[0].seconds, 30600);
}

TEST_F(ScheduleRule, CancelsFirstThenSchedulesEachTextWithItsBadge) {
  NotificationViewModel model = Model(Local(2026, 12, 25, 10, 30, 0));
  // Leaves just the calls made by RegisterNotifications. The order matters: a cancel after the
  // scheduling would wipe the new series.
  calls.clear();
  model.RegisterNotifications(SevenTexts());
  ASSERT_GE(calls.size(), 2u);
  EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 2), ElementsAre("clear", "cancel"));
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(scheduled[i].badge, i + 1);
    EXPECT_EQ(scheduled[i].title, "Title " + std::to_string(i + 1));
    EXPECT_EQ(scheduled[i].message, "Message " + std::to_string(i + 1));
  }
}

// The second text is skipped but still uses up its day, so the third text is the second entry in
// scheduled and carries badge 3. A third line is dropped from the message.
TEST_F(ScheduleRule, TextsWithoutAMessageLineOrWithoutTextAtAll) {
  NotificationViewModel model = Model(Local(2026, 12, 25, 10, 30, 0));
  // Must exist before the call whose warnings it is to catch.
  engine::test::LogCapture log;
  model.RegisterNotifications({"Only a title", "", "Title\nMessage\nthird line"});
  ASSERT_EQ(scheduled.size(), 2u) << "an empty text schedules nothing";
  EXPECT_EQ(scheduled[0].title, "Only a title");
  EXPECT_EQ(scheduled[0].message, "");
  EXPECT_EQ(scheduled[1].badge, 3) << "the badge stays the reminder's day in the series";
  EXPECT_EQ(scheduled[1].message, "Message");
  EXPECT_TRUE(log.Contains("reminder 1 has no message line"));
  EXPECT_TRUE(log.Contains("reminder 2 has no text"));
}

TEST_F(ScheduleRule, TheSavedDateIsTicksSinceYearOneAndSurvivesTheStore) {
  NotificationViewModel model = Model(Local(1999, 12, 31, 20, 0, 0));
  // The vector is spelled out because RegisterNotifications also takes a single string, and a
  // braced list of one literal would fit both.
  model.RegisterNotifications(std::vector<std::string>{"A\nB"});
  // 2000-01-01 00:00 is 630822816000000000 ticks; the reminder is 19 hours later.
  const int64_t expected = 630822816000000000 + int64_t{19} * 3600 * kTicksPerSecond;
  // The store holds the ticks as decimal text. At ten million ticks a second, 19 hours add
  // 684000000000, which makes 630823500000000000.
  EXPECT_EQ(store->GetString(NotificationViewModel::ScheduledNotifyDatePrefsKey), std::to_string(expected));
  EXPECT_EQ(LocalTicks(Local(1, 1, 1, 0, 0, 0)), 0);
  EXPECT_EQ(FromLocalTicks(expected).Format("yyyy-MM-dd HH:mm:ss"), "2000-01-01 19:00:00");
}

TEST_F(ScheduleRule, OneTextAloneSchedulesTheNextReminderAsASeriesOfOne) {
  NotificationViewModel model = Model(Local(2026, 12, 25, 20, 0, 0));
  // Picks the overload for one text. At 20:00 today's 19:00 is over, so the date moves to the
  // 26th.
  model.RegisterNotifications(std::string("Title\nMessage"));
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].title, "Title");
  EXPECT_EQ(scheduled[0].message, "Message");
  EXPECT_EQ(model.LoadScheduledNotifyDate()->Format("yyyy-MM-dd HH:mm:ss"), "2026-12-26 19:00:00");
}

// Trailing letters, a negative number and one too large for 64 bits must give no date rather than
// a wrong or partly read one.
TEST_F(ScheduleRule, ADamagedSavedDateReadsAsNone) {
  for (const char* text : {"", "12x", "-5", "99999999999999999999999"}) {
    store->SetString(NotificationViewModel::ScheduledNotifyDatePrefsKey, text);
    NotificationViewModel model = Model(Local(2026, 12, 25, 10, 30, 0));
    EXPECT_FALSE(model.LoadScheduledNotifyDate()) << text;
  }
}

// Building a model is enough to trigger the check. Before the saved 19:00 it leaves the platform
// alone; one second after, it asks whether a notification launched the app and then whether
// permission is given.
TEST_F(ScheduleRule, OnResumeAsksThePlatformOnlyOnceTheSavedDateHasPassed) {
  // This model is gone after the statement, and the later ones learn the date from the store
  // alone.
  Model(Local(2026, 12, 25, 10, 0, 0)).RegisterNotifications(std::vector<std::string>{"A\nB"});  // saved: today 19:00
  calls.clear();
  Model(Local(2026, 12, 25, 18, 0, 0));
  EXPECT_TRUE(calls.empty());
  Model(Local(2026, 12, 25, 19, 0, 1));
  EXPECT_THAT(calls, ElementsAre("launched?", "permission?"));
}

}  // namespace
}  // namespace washday::test
