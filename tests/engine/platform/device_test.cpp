/*
 * Checks the facts the engine derives from its surroundings: language, data folder, device model,
 * app version, network mode and which addresses may be opened. The tests replace the real
 * surroundings with controlled ones, using ScopedEnvironment for variables, TempFolder for files
 * and LogCapture for the messages they expect. The app version is shared by the whole process, so
 * its test puts the earlier value back by hand.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/data_directory.h"
#include "engine/platform/network_reachability.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_language.h"
#include "engine/platform/url_opener.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/engine/platform/scoped_environment.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

struct LocaleCase {
  const char* locale;
  const char* name;
  const char* iso;
};

class SystemLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageTest, NamesTheLanguageOfTheLocale) {
  const SystemLanguage language = SystemLanguage::FromLocale(GetParam().locale);
  EXPECT_EQ(language.name, GetParam().name);
  EXPECT_EQ(language.iso, GetParam().iso);
}

// The locales cover an encoding suffix, an @ modifier, a bare language and unusual letter case. C,
// POSIX and the empty string count as English, while an unlisted language keeps its code and is
// named Unknown.
INSTANTIATE_TEST_SUITE_P(Locales, SystemLanguageTest,
                         ::testing::Values(LocaleCase{"ja_JP.UTF-8", "Japanese", "ja"},
                                           LocaleCase{"en_US.UTF-8", "English", "en"},
                                           LocaleCase{"de_DE@euro", "German", "de"}, LocaleCase{"fr", "French", "fr"},
                                           LocaleCase{"JA_jp", "Japanese", "ja"}, LocaleCase{"C", "English", "en"},
                                           LocaleCase{"POSIX", "English", "en"}, LocaleCase{"", "English", "en"},
                                           LocaleCase{"C.UTF-8", "English", "en"},
                                           LocaleCase{"xx_YY", "Unknown", "xx"}));

TEST(SystemLanguageEnvironmentTest, AllCategoriesOverrideLang) {
  test::ScopedEnvironment environment;
  // Keeps values inherited from the machine running the test from taking precedence over LANG.
  environment.Set("LC_ALL", nullptr);
  environment.Set("LC_MESSAGES", nullptr);
  environment.Set("LANG", "ja_JP.UTF-8");
  EXPECT_EQ(SystemLanguage::Current().iso, "ja");
  // LANG still says ja_JP here, so "en" can only come from LC_ALL.
  environment.Set("LC_ALL", "en_GB.UTF-8");
  EXPECT_EQ(SystemLanguage::Current().iso, "en");
}

TEST(DataDirectoryTest, ExplicitThenXdgThenHome) {
  test::ScopedEnvironment environment;
  environment.Set("XDG_DATA_HOME", "/xdg/data");
  environment.Set("HOME", "/home/player");
  // An explicit folder wins even with both variables set, and is returned as given, without the
  // application name appended.
  EXPECT_EQ(DataDirectory("washday", "/given"), "/given");
  EXPECT_EQ(DataDirectory("washday"), "/xdg/data/washday");
  // A relative path in this variable is passed over, as the XDG base directory rules ask, and the
  // folder under HOME is used.
  environment.Set("XDG_DATA_HOME", "relative/ignored");
  EXPECT_EQ(DataDirectory("washday"), "/home/player/.local/share/washday");
  environment.Set("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DataDirectory("washday"), "/home/player/.local/share/washday");
}

TEST(DeviceTest, ModelComesFromTheFirmwareNameElseDesktop) {
  test::TempFolder folder;
  // The unnamed stream closes at the end of the statement, so the text is in the file before
  // ModelFrom reads it.
  std::ofstream(folder / "product_name") << "  ThinkPad X1 \n";
  std::ofstream(folder / "blank") << "\n";
  EXPECT_EQ(Device::ModelFrom(folder / "product_name"), "ThinkPad X1");
  // A name made only of white space counts as no name, just like a missing file.
  EXPECT_EQ(Device::ModelFrom(folder / "blank"), "Desktop");
  EXPECT_EQ(Device::ModelFrom(folder / "missing"), "Desktop");
  EXPECT_FALSE(Device::Model().empty());
}

TEST(DeviceTest, AppVersionIsTheOneTheAppSet) {
  const std::string before = Device::AppVersion();
  Device::SetAppVersion("2.3.4");
  EXPECT_EQ(Device::AppVersion(), "2.3.4");
  Device::SetAppVersion(before);
}

TEST(NetworkReachabilityTest, ForcedModesAnswerWithoutAskingTheInterfaces) {
  EXPECT_FALSE(NetworkReachability(NetworkMode::Offline).IsInternetReachable());
  EXPECT_TRUE(NetworkReachability(NetworkMode::Online).IsInternetReachable());
  EXPECT_EQ(NetworkReachability::ParseMode("offline"), NetworkMode::Offline);
  EXPECT_EQ(NetworkReachability::ParseMode("auto"), NetworkMode::Auto);
  // Matching is case-sensitive, and unknown text gives an empty result, not Auto; falling back to
  // Auto is left to FromSettings.
  EXPECT_FALSE(NetworkReachability::ParseMode("Offline"));
  EXPECT_FALSE(NetworkReachability::ParseMode(""));
}

TEST(NetworkReachabilityTest, ModeComesFromSettingsWithAutoForUnknownValues) {
  struct Case {
    const char* value;
    NetworkMode mode;
  };
  for (const Case& c : {Case{"offline", NetworkMode::Offline}, Case{"online", NetworkMode::Online},
                        Case{"sometimes", NetworkMode::Auto}}) {
    Settings settings;
    settings.Set("network.force", c.value);
    // A new capture for each case, so a warning from one cannot satisfy the check of another.
    test::LogCapture log;
    EXPECT_EQ(NetworkReachability::FromSettings(settings).mode(), c.mode) << c.value;
    // Only the unknown value expects Auto in this table, so the comparison checks both that it
    // warns and that the two valid values stay silent.
    EXPECT_EQ(log.Contains("is not auto, offline or online"), c.mode == NetworkMode::Auto) << c.value;
  }
  EXPECT_EQ(NetworkReachability::FromSettings(Settings()).mode(), NetworkMode::Auto);
}

TEST(UrlOpenerTest, OnlyWebAddressesAreOpened) {
  for (const char* url : {"https://washday.example/privacy/", "HTTP://washday.example/a?b=c&d=e"})
    EXPECT_TRUE(UrlOpener::IsWebAddress(url)) << url;
  // Rejected are other schemes, white space inside the address, text before the scheme, an empty
  // string and a scheme with nothing after it.
  for (const char* url :
       {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "https://a\nb", "-https://a", "", "https:"})
    EXPECT_FALSE(UrlOpener::IsWebAddress(url)) << url;
}

TEST(UrlOpenerTest, HeadlessLogsTheAddressAndRefusalsAreLogged) {
  // With true the opener is headless: an accepted address is logged and reported as opened, while
  // a refused one still returns false.
  const UrlOpener opener(true);
  test::LogCapture log;
  EXPECT_TRUE(opener.Open("https://washday.example/privacy/"));
  EXPECT_TRUE(log.Contains("open url: https://washday.example/privacy/"));
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_TRUE(log.Contains("refused"));
}

}  // namespace
}  // namespace engine
