// The language the texts are shown in, its change event, and tables that cannot be read.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/platform/localization.h"
#include "engine/platform/resources.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

TEST(Localization, ChoosesTheSettingThenTheSystemThenEnglish) {
  struct Case {
    const char* setting;
    const char* system;
    const char* chosen;
  };
  // An empty setting, "system" or an unsupported one such as "de" passes the choice to the system
  // language, and an unsupported system language gives English. Matching is case-sensitive: "JA"
  // is not "ja", then "fr" fails too, so the result is "en".
  const Case cases[] = {{"", "ja", "ja"},   {"", "en", "en"},       {"", "fr", "en"},
                        {"", "", "en"},     {"system", "ja", "ja"}, {"ja", "en", "ja"},
                        {"en", "ja", "en"}, {"de", "ja", "ja"},     {"JA", "fr", "en"}};
  for (const Case& c : cases)
    EXPECT_EQ(Localization::ChooseLocale(c.setting, c.system), c.chosen) << c.setting << " / " << c.system;
}

class Texts : public ::testing::Test {
 protected:
  // Both singletons outlive a test, so the root and the language are set at the start and put back
  // at the end.
  Texts() {
    Resources::Instance().SetRoot(folder.path());
    std::filesystem::create_directories(folder / "texts");
    Localization::Instance().SetSelectedLocale("en");
  }
  // The body of a destructor runs before the members are destroyed, so the root is cleared while
  // the folder still exists.
  ~Texts() override {
    Localization::Instance().SetSelectedLocale("en");
    Resources::Instance().SetRoot({});
  }
  void Write(const std::string& table, const std::string& text) {
    std::ofstream(folder / "texts" / (table + ".json")) << text;
  }
  test::TempFolder folder;
};

TEST_F(Texts, ASwitchCallsTheListenersOnceAndTablesFollowIt) {
  Write("greetings", R"({"en": {"hello": "Hello", "n": 3}, "ja": {"hello": "こんにちは"}})");
  std::vector<std::string> heard;
  // The listener holds a reference to the local heard, so it must be removed before the test
  // returns, or a later switch would write to a dead vector.
  const int id =
      Localization::Instance().selectedLocaleChanged.AddListener([&](const std::string& l) { heard.push_back(l); });
  EXPECT_EQ(Localization::Instance().GetTable("greetings").GetEntry("hello"), "Hello");
  EXPECT_FALSE(Localization::Instance().GetTable("greetings").GetEntry("n")) << "only texts are entries";
  Localization::Instance().SetSelectedLocale("ja");
  // Of the three calls only the first changes anything: the second repeats the language and the
  // third names an unsupported one, so a single "ja" is heard.
  Localization::Instance().SetSelectedLocale("ja");
  Localization::Instance().SetSelectedLocale("xx");
  EXPECT_EQ(heard, std::vector<std::string>{"ja"});
  EXPECT_EQ(Localization::Instance().SelectedLocale(), "ja");
  // The table is fetched again after the switch, and the same name now gives the Japanese texts.
  EXPECT_EQ(Localization::Instance().GetTable("greetings").GetEntry("hello"), "こんにちは");
  Localization::Instance().selectedLocaleChanged.RemoveListener(id);
}

TEST_F(Texts, UnreadableTablesAreEmptyWithAWarning) {
  // The four fail at different depths: no valid JSON, a list at the top, no part for the selected
  // language, and a part that is text instead of an object. The third depends on the fixture
  // having selected "en".
  const std::pair<const char*, const char*> cases[] = {{"broken", "{not json"},
                                                       {"list", "[1, 2]"},
                                                       {"nolang", R"({"ja": {"a": "b"}})"},
                                                       {"wrongkind", R"({"en": "x"})"}};
  for (const auto& [table, text] : cases) {
    Write(table, text);
    // A new capture for each table keeps an earlier warning from satisfying this check.
    test::LogCapture log;
    EXPECT_EQ(Localization::Instance().GetTable(table).size(), 0u) << table;
    EXPECT_TRUE(log.Contains(std::string("texts/") + table + ".json")) << table;
  }
  // A file that does not exist also gives an empty table, so callers need no check of their own
  // before a lookup.
  EXPECT_EQ(Localization::Instance().GetTable("absent").size(), 0u);
}

}  // namespace
}  // namespace engine
