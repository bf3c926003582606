/*
 * Runs level document downloads against documents written by each test, and checks the two static
 * helpers that settle the configuration name and build the address. A Download test writes a
 * document, may set main->config_name, calls RunDownload and compares the status it returns, then
 * reads the filled fields and cells through data. The document has to be in place before the run,
 * because a run that finds none ends in CONNECTION_ERROR. Rows copied before a failure stay
 * readable, while rows never reached throw when read.
 */
#include <gmock/gmock.h>

#include "game/leveldata/level_data_error.h"
#include "tests/engine/platform/log_capture.h"
#include "tests/game/core/boot_world.h"

namespace washday::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct ConfigNameCase {
  const char* name;
  const char* used;
};

class ConfigName : public ::testing::TestWithParam<ConfigNameCase> {};

TEST_P(ConfigName, OnlyTestAndDigitsIsKept) {
  EXPECT_EQ(ConnectionCode::CheckConfigName(GetParam().name), GetParam().used);
}

// The whole string has to be test_ followed by at least one digit, in lower case. " test_7" and
// "test_7\n" each contain a good name and still give def.
INSTANTIATE_TEST_SUITE_P(Names, ConfigName,
                         ::testing::Values(ConfigNameCase{"test_7", "test_7"}, ConfigNameCase{"test_123", "test_123"},
                                           ConfigNameCase{"def", "def"}, ConfigNameCase{"test_", "def"},
                                           ConfigNameCase{"test_7a", "def"}, ConfigNameCase{"Test_7", "def"},
                                           ConfigNameCase{"", "def"}, ConfigNameCase{" test_7", "def"},
                                           ConfigNameCase{"test_7\n", "def"}));

TEST(DocumentUrl, JoinsEndpointPathAndConfigName) {
  EXPECT_EQ(ConnectionCode::DocumentUrl("https://levels.example", "def"),
            "https://levels.example/gleamfolk/data_v6_def.json");
  // The endpoint now ends in a slash, and the address must still have a single slash before
  // gleamfolk.
  EXPECT_EQ(ConnectionCode::DocumentUrl("https://levels.example/", "test_12"),
            "https://levels.example/gleamfolk/data_v6_test_12.json");
}

class Download : public BootWorld {
 protected:
  Download() { Frame(); }  // every component's first frame: the store is read, the status idle
};

TEST_F(Download, FillsTablesAndSettingsAndReportsSuccess) {
  nlohmann::json document = washday::CompleteDocument();
  // Settings travel as text, so the number is quoted; a bare JSON number would fail the fill.
  document["speed"] = "3500";
  document["android_drone_time"] = "30";
  document["first_money"] = "250";
  WriteDocument("def", document);
  EXPECT_EQ(connection->connection_status, ConnectionCode::CONNECTION_NULL);
  EXPECT_EQ(RunDownload(), ConnectionCode::CONNECTION_SUCCESS);
  EXPECT_FLOAT_EQ(data->SPEED, 3.5f);        // thousandths
  EXPECT_FLOAT_EQ(data->DRONE_TIME, 30.0f);  // plain seconds
  // Not set in this test, so 1.5 comes from the complete document's own value.
  EXPECT_FLOAT_EQ(data->BOOST_RANGE_MULTI, 1.5f);
  EXPECT_EQ(data->FIRST_MONEY, 250);
  // Row 39 is the last of 40 rows and holds day 40, as rows count from 0 and days from 1.
  EXPECT_EQ(data->getDataDays_Day(39), 40);
  connection->connectionNull();
  EXPECT_EQ(connection->connection_status, ConnectionCode::CONNECTION_NULL);
}

TEST_F(Download, AnInvalidConfigNameBecomesDefBeforeTheRequest) {
  WriteDocument("def", washday::CompleteDocument());
  // This text cannot be parsed, so a success shows that the request went to def and not to the
  // rejected name.
  WriteDocumentText("test_7a", "not a level document");
  main->config_name = "test_7a";
  EXPECT_EQ(RunDownload(), ConnectionCode::CONNECTION_SUCCESS);
  // The replacement is written back to main, not just used for the address.
  EXPECT_EQ(main->config_name, "def");
}

TEST_F(Download, ATestConfigNameFetchesItsOwnDocument) {
  nlohmann::json document = washday::CompleteDocument();
  document["first_money"] = "777";
  // No def document exists here, so falling back to def would end in an error.
  WriteDocument("test_12", document);
  main->config_name = "test_12";
  EXPECT_EQ(RunDownload(), ConnectionCode::CONNECTION_SUCCESS);
  EXPECT_EQ(data->FIRST_MONEY, 777);
}

TEST_F(Download, EscapedSlashesReadAsPlainOnes) {
  nlohmann::json document = washday::CompleteDocument();
  document["dataPac_Days"]["element0"]["DustboxProduction"] = "30/12";
  std::string text = document.dump();
  // dump leaves slashes unescaped, so the escaped form is put in by hand; 5 is the length of
  // 30/12.
  text.replace(text.find("30/12"), 5, R"(30\/12)");
  WriteDocumentText("def", text);
  EXPECT_EQ(RunDownload(), ConnectionCode::CONNECTION_SUCCESS);
  EXPECT_EQ(data->getDataDays_DustboxProduction(0, 0), 30);
  EXPECT_EQ(data->getDataDays_DustboxProduction(0, 1), 12);
}

TEST_F(Download, MissingLastDayFailsAfterTheRowsBeforeItWereCopied) {
  nlohmann::json document = washday::CompleteDocument();
  document["dataPac_Days"].erase("element39");
  WriteDocument("def", document);
  EXPECT_EQ(RunDownload(), ConnectionCode::CONNECTION_ERROR);
  EXPECT_EQ(data->getDataDays_Day(0), 1);
  // element38 is the last one present and fills row 38 with day 39; row 39 stays empty, so its
  // getter throws.
  EXPECT_EQ(data->getDataDays_Day(38), 39);
  EXPECT_THROW(data->getDataDays_Day(39), washday::LevelDataError);
}

TEST_F(Download, NumberWhereTextIsReadFails) {
  nlohmann::json document = washday::CompleteDocument();
  // The value would be right for row 3, but its JSON type is number where text is required.
  document["dataPac_Days"]["element3"]["Day"] = 4;
  WriteDocument("def", document);
  engine::test::LogCapture log;
  EXPECT_EQ(RunDownload(), ConnectionCode::CONNECTION_ERROR);
  EXPECT_TRUE(log.Contains("element3.Day")) << "the failure names the member";
  EXPECT_EQ(data->getDataDays_Day(2), 3);
}

TEST_F(Download, MissingDocumentFailsWithTheAddressButNotTheStampInTheLog) {
  engine::test::LogCapture log;
  EXPECT_EQ(RunDownload(), ConnectionCode::CONNECTION_ERROR);
  ASSERT_TRUE(log.Contains("level document not downloaded from file://"));
  EXPECT_TRUE(log.Contains("gleamfolk/data_v6_def.json ("));
  // The query part that begins with ?t= must not appear in any logged line.
  for (const std::string& line : log.lines()) EXPECT_THAT(line, Not(HasSubstr("?t=")));
  EXPECT_THROW(data->getDataDays_Day(0), washday::LevelDataError);
}

TEST_F(Download, BrokenJsonFails) {
  // Both braces are left open, so the parser reaches the end of the text too early.
  WriteDocumentText("def", R"({"dataPac_Days": {)");
  EXPECT_EQ(RunDownload(), ConnectionCode::CONNECTION_ERROR);
}

TEST_F(Download, ANewDownloadAfterAnErrorStartsAgainAndCanSucceed) {
  // Nothing has been written yet, so the first run fails and leaves the error status from which
  // the second one starts.
  EXPECT_EQ(RunDownload(), ConnectionCode::CONNECTION_ERROR);
  WriteDocument("def", washday::CompleteDocument());
  EXPECT_EQ(RunDownload(), ConnectionCode::CONNECTION_SUCCESS);
}

}  // namespace
}  // namespace washday::test
