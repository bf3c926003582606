// The reminder texts: unescaping, the shipped tables in both languages, the random order
// and following a change of language.
#include <gmock/gmock.h>

#include <set>

#include "engine/core/world.h"
#include "engine/platform/localization.h"
#include "engine/platform/resources.h"
#include "game/notifications/core_view/local_notification_text_provider.h"

namespace washday::test {
namespace {

TEST(ReminderTextUnescape, TurnsEscapesIntoTheCharactersTheyStandFor) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(Title\nMessage)", "Title\nMessage"},
      {R"(a\tb\rc)", "a\tb\rc"},
      {R"(back\\slash)", "back\\slash"},
      {R"(\\n stays a backslash and n)", "\\n stays a backslash and n"},
      {R"(\u00e9t\u00E9)", "été"},
      {R"(\u3042)", "あ"},
      {R"(\x41\x7a)", "Az"},
      {R"(\"quoted\" \. \q)", "\"quoted\" . q"},
      {R"(cut \u12)", "cut u12"},
      {R"(bad \uZZZZ)", "bad uZZZZ"},
      {R"(trailing \)", "trailing \\"},
      {"no escapes", "no escapes"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(LocalNotificationTextProvider::Unescape(text), expected) << text;
}

// Runs the provider on the game's own assets. The asset root and the locale live in singletons and
// are set before the provider is created, so whatever it loads comes from the shipped files in
// English.
class ShippedTexts : public ::testing::Test {
 protected:
  ShippedTexts() {
    engine::Resources::Instance().SetRoot(WASHDAY_ASSETS_DIR);
    engine::Localization::Instance().SetSelectedLocale("en");
    provider = &world.CreateObject("Texts").AddComponent<LocalNotificationTextProvider>();
  }
  // The locale outlives the fixture, so a test that ends in Japanese would otherwise pass it on to
  // the next one.
  ~ShippedTexts() override { engine::Localization::Instance().SetSelectedLocale("en"); }

  engine::World world;
  LocalNotificationTextProvider* provider = nullptr;
};

// Every shipped language has seven different reminders, each a title and a message line.
TEST_F(ShippedTexts, EveryLanguageHasSevenDistinctRemindersWithTitleAndMessage) {
  for (const std::string& locale : engine::Localization::AvailableLocales()) {
    engine::Localization::Instance().SetSelectedLocale(locale);
    std::set<std::string> seen;
    for (int i = 1; i <= LocalNotificationTextProvider::NotificationCount; ++i) {
      const std::string text = provider->GetNotificationText(i);
      const size_t lineBreak = text.find('\n');
      ASSERT_NE(lineBreak, std::string::npos) << locale << " " << i << ": " << text;
      // Together the three checks allow exactly one line break with text on both sides: not at the
      // start, not at the end, and no second one.
      EXPECT_GT(lineBreak, 0u) << locale << " " << i;
      EXPECT_LT(lineBreak + 1, text.size()) << locale << " " << i;
      EXPECT_EQ(text.find('\n', lineBreak + 1), std::string::npos) << locale << " " << i;
      seen.insert(text);
    }
    // Two equal reminders would collapse in the set and leave fewer than seven.
    EXPECT_EQ(seen.size(), 7u) << locale;
  }
}

// Reminders are numbered from 1 to 7, so 0 and 8 lie just outside.
TEST_F(ShippedTexts, MissingEntriesGiveTheEmptyText) {
  EXPECT_EQ(provider->GetNotificationText(0), "");
  EXPECT_EQ(provider->GetNotificationText(8), "");
  provider->_notificationTable = "no_such_table";
  // Called by hand so that the provider looks its texts up again under the new table name.
  provider->OnLocaleChanged();
  EXPECT_EQ(provider->GetNotificationText(1), "");
}

TEST_F(ShippedTexts, RandomTextsAreTheSevenInSomeOrder) {
  std::set<std::vector<std::string>> orders;
  std::vector<std::string> sorted;
  for (int i = 1; i <= 7; ++i) sorted.push_back(provider->GetNotificationText(i));
  std::sort(sorted.begin(), sorted.end());
  for (int run = 0; run < 20; ++run) {
    std::vector<std::string> texts = provider->GetRandomNotificationTexts();
    // Kept before the sort below, which would make all runs look alike.
    orders.insert(texts);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, sorted);
  }
  // 20 draws of 5040 orders all alike would mean the order is not random.
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(ShippedTexts, ASwitchOfLanguageChangesTheTexts) {
  const std::string english = provider->GetNotificationText(1);
  engine::Localization::Instance().SetSelectedLocale("ja");
  const std::string japanese = provider->GetNotificationText(1);
  EXPECT_NE(japanese, english);
  EXPECT_FALSE(japanese.empty());
  engine::Localization::Instance().SetSelectedLocale("en");
  EXPECT_EQ(provider->GetNotificationText(1), english);
}

TEST_F(ShippedTexts, ADestroyedProviderNoLongerFollowsTheLanguage) {
  world.Destroy(provider->object());
  // Gives the world a frame to finish the removal before the locale changes.
  world.RunFrame(1.0f / 30.0f);
  engine::Localization::Instance().SetSelectedLocale("ja");  // must not reach the destroyed provider
  SUCCEED();
}

}  // namespace
}  // namespace washday::test
