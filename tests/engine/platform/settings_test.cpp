/*
 * Checks how settings are merged from JSON, read back by dotted key and type, and overridden by
 * key=value arguments. The fixture first merges a small set of defaults, and the tests then read
 * them, lay files over them or set single keys, watching the log where a read or change is
 * refused. The last test leaves those defaults aside and reads the settings file from the assets
 * folder.
 */
#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "engine/platform/http_options.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

// Holds text, a fraction, a whole number, a flag and nested groups, so the tests can ask for each
// kind both rightly and wrongly.
constexpr const char* kDefaults = R"({
  "ads": {"sdk_key": "KEY", "rewarded_ad_unit_id": "0123456789abcdef", "fill_rate": 0.75},
  "level": {"endpoint": "file://{assets}/levels"},
  "network": {"force": "auto"},
  "http": {"verify_peer": true},
  "physics": {"gravity": -30}
})";

class SettingsTest : public ::testing::Test {
 protected:
  // Asserted, because every later expectation compares against these defaults.
  void SetUp() override { ASSERT_TRUE(settings_.MergeText(kDefaults, "defaults")); }

  Settings settings_;
  test::TempFolder folder_;
};

TEST_F(SettingsTest, TypedReadsOfDottedKeys) {
  EXPECT_EQ(settings_.GetString("ads.sdk_key"), "KEY");
  EXPECT_EQ(settings_.GetFloat("ads.fill_rate"), 0.75f);
  EXPECT_EQ(settings_.GetFloat("physics.gravity"), -30.0f);  // a whole number reads as a float too
  EXPECT_EQ(settings_.GetInt("physics.gravity"), -30);
  EXPECT_TRUE(settings_.GetBool("http.verify_peer"));
  EXPECT_TRUE(settings_.Has("ads"));
}

// Both cases return the caller's fallback, but only a value of the wrong type is logged; an absent
// key is silent.
TEST_F(SettingsTest, AbsentKeysAndWrongTypesGiveTheDefault) {
  test::LogCapture log;
  EXPECT_EQ(settings_.GetString("ads.missing", "fallback"), "fallback");
  EXPECT_EQ(settings_.GetInt("nothing.at.all", 7), 7);
  // Stepping below a plain text value counts as absent, not as a wrong type.
  EXPECT_EQ(settings_.GetString("ads.sdk_key.deeper", "d"), "d");
  // Has to come before the wrong-type reads below, which do log.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(settings_.GetInt("ads.sdk_key", 3), 3);
  EXPECT_EQ(settings_.GetInt("ads.fill_rate", 4), 4);  // no silent rounding
  EXPECT_FALSE(settings_.GetBool("network.force", false));
  EXPECT_EQ(settings_.GetString("ads", "x"), "x");
  EXPECT_TRUE(log.Contains("\"ads.sdk_key\" is not a whole number"));
  // One line for each of the four wrong-type reads: text as int, 0.75 as int, text as bool, and a
  // group as text.
  EXPECT_EQ(log.lines().size(), 4u);
}

TEST_F(SettingsTest, AssetsPlaceholderIsFilledIn) {
  // The root is set after the defaults were merged, so the placeholder must still be open to
  // filling at that point. The root's own leading slash gives the third slash in the result.
  settings_.SetAssetsRoot("/opt/washday/assets");
  EXPECT_EQ(settings_.GetString("level.endpoint"), "file:///opt/washday/assets/levels");
}

TEST_F(SettingsTest, FileMergesOverTheDefaults) {
  std::ofstream(folder_ / "local.json") << R"({"ads": {"fill_rate": 0}, "network": "offline-only"})";
  ASSERT_TRUE(settings_.MergeFile(folder_ / "local.json"));
  // The fallback of 1 differs from the stored 0, so this shows that a zero from the file is kept
  // and not taken for an absent value.
  EXPECT_EQ(settings_.GetFloat("ads.fill_rate", 1.0f), 0.0f);
  EXPECT_EQ(settings_.GetString("ads.sdk_key"), "KEY");  // siblings stay
  // In the defaults network is a group; plain text from the file replaces the whole group, while
  // the ads group is merged key by key.
  EXPECT_EQ(settings_.GetString("network"), "offline-only");
}

TEST_F(SettingsTest, BrokenOrMissingFilesChangeNothing) {
  // Both closing braces are missing, so the text fails to parse after a new sdk_key has already
  // appeared; the old value must survive.
  std::ofstream(folder_ / "broken.json") << R"({"ads": {"sdk_key": "NEW")";
  // Valid JSON, but its top level is an array and not an object, so there are no keys to merge.
  std::ofstream(folder_ / "array.json") << R"(["ads"])";
  for (const char* name : {"broken.json", "array.json", "missing.json"}) {
    test::LogCapture log;
    EXPECT_FALSE(settings_.MergeFile(folder_ / name)) << name;
    EXPECT_FALSE(log.lines().empty()) << name;
    EXPECT_EQ(settings_.GetString("ads.sdk_key"), "KEY") << name;
  }
}

// The type held by expected also selects which getter the test reads the key back with.
struct Assignment {
  const char* argument;
  const char* key;
  std::variant<std::string, float, bool> expected;
};

class SettingsAssignmentTest : public SettingsTest, public ::testing::WithParamInterface<Assignment> {};

// Splits the argument, sets the key and reads it back by type. A key that already holds text keeps
// the new value as text, so ads.sdk_key=0123456789 keeps its leading zero; for other keys the
// value is parsed, so new.count=12 reads back as a number.
TEST_P(SettingsAssignmentTest, SetOptionKeepsTextKeysTextAndParsesTheRest) {
  const auto assignment = Settings::ParseAssignment(GetParam().argument);
  ASSERT_TRUE(assignment);
  EXPECT_EQ(assignment->first, GetParam().key);
  settings_.Set(assignment->first, assignment->second);
  const auto& expected = GetParam().expected;
  if (const auto* text = std::get_if<std::string>(&expected)) {
    // The fallbacks here and below differ from every expected value, so a missing key or a wrong
    // type fails the test instead of passing by chance.
    EXPECT_EQ(settings_.GetString(GetParam().key, "?"), *text);
  } else if (const auto* number = std::get_if<float>(&expected)) {
    EXPECT_EQ(settings_.GetFloat(GetParam().key, -1.0f), *number);
  } else {
    const bool flag = std::get<bool>(expected);
    // The fallback is the opposite flag, so only a value that was really stored can match.
    EXPECT_EQ(settings_.GetBool(GetParam().key, !flag), flag);
  }
}

// The quoted \"7\" is parsed to the text 7 without its quotes, and the bare word offline stays
// text under a new key. The endpoint has a second equals sign in its query, which must remain in
// the value.
INSTANTIATE_TEST_SUITE_P(Arguments, SettingsAssignmentTest,
                         ::testing::Values(Assignment{"ads.sdk_key=0123456789", "ads.sdk_key",
                                                      std::string("0123456789")},
                                           Assignment{"network.force=offline", "network.force", std::string("offline")},
                                           Assignment{"level.endpoint=https://127.0.0.1:8443/x?a=b", "level.endpoint",
                                                      std::string("https://127.0.0.1:8443/x?a=b")},
                                           Assignment{"ads.fill_rate=0.25", "ads.fill_rate", 0.25f},
                                           Assignment{"new.count=12", "new.count", 12.0f},
                                           Assignment{"http.verify_peer=false", "http.verify_peer", false},
                                           Assignment{"new.quoted=\"7\"", "new.quoted", std::string("7")},
                                           Assignment{"new.word=offline", "new.word", std::string("offline")},
                                           Assignment{"new.group.empty=", "new.group.empty", std::string("")}));

TEST(SettingsParseTest, AssignmentsWithoutKeyOrEqualsAreRefused) {
  EXPECT_FALSE(Settings::ParseAssignment("no_equals"));
  EXPECT_FALSE(Settings::ParseAssignment("=value"));
  // Only the first equals sign splits key from value.
  EXPECT_EQ(Settings::ParseAssignment("a=b=c")->second, "b=c");
}

// Setting a key below ads.sdk_key would need that text to become a group; the value is kept and
// the refusal logged.
TEST_F(SettingsTest, SetInsideAPlainValueIsRefused) {
  test::LogCapture log;
  settings_.Set("ads.sdk_key.inner", "1");
  EXPECT_EQ(settings_.GetString("ads.sdk_key"), "KEY");
  EXPECT_TRUE(log.Contains("cannot set"));
}

TEST(ShippedSettingsTest, EveryBuildSettingIsPresent) {
  // A bare Settings and not the fixture's, so the test defaults cannot stand in for a key the file
  // lacks.
  Settings settings;
  ASSERT_TRUE(settings.MergeFile(std::filesystem::path(WASHDAY_ASSETS_DIR) / "settings.json"));
  for (const char* key :
       {"ads.sdk_key", "ads.rewarded_ad_unit_id", "attribution.api_key", "consent.tracking_key",
        "consent.dialog_shown_key", "developer.name", "developer.privacy_policy_url", "developer.terms_of_service_url",
        "level.endpoint", "tracking.host", "privacy.host", "network.force"})
    EXPECT_NE(settings.GetString(key), "") << key;
  // These pin lengths and not contents: a value may be swapped for another of equal length, but a
  // cut or padded one fails.
  EXPECT_EQ(settings.GetString("ads.sdk_key").size(), 86u);
  EXPECT_EQ(settings.GetString("ads.rewarded_ad_unit_id").size(), 16u);
  EXPECT_EQ(settings.GetString("attribution.api_key").size(), 32u);
  EXPECT_EQ(settings.GetString("consent.tracking_key").size(), 32u);
  EXPECT_NE(settings.GetString("consent.tracking_key"), settings.GetString("consent.dialog_shown_key"));
  // Certificates are checked unless a run asks otherwise.
  const HttpOptions http = HttpOptions::FromSettings(settings);
  EXPECT_TRUE(http.verifyPeer);
  EXPECT_EQ(http.caFile, "");
}

}  // namespace
}  // namespace engine
