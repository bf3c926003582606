// The level documents under assets/levels/gleamfolk as the game will read them,
// and proof that tools/levelgen still makes exactly these bytes from balance.json.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/platform/files.h"
#include "game/leveldata/data_code.h"
#include "game/leveldata/level_validator.h"
#include "tools/levelgen/balance.h"
#include "tools/levelgen/levelgen.h"

namespace washday {
namespace {

const std::filesystem::path kDocuments = std::filesystem::path(WASHDAY_ASSETS_DIR) / "levels" / "gleamfolk";
const std::filesystem::path kBalance =
    std::filesystem::path(WASHDAY_SOURCE_DIR) / "tools" / "levelgen" / "balance.json";

// Collects the names that follow the level document pattern and ignores other files in the folder.
// The set makes the result independent of the order in which the directory is listed.
std::set<std::string> CommittedNames() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kDocuments)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("data_v6_") && name.ends_with(".json")) names.insert(name);
  }
  return names;
}

class CommittedDocument : public ::testing::TestWithParam<std::string> {};

TEST_P(CommittedDocument, FillsTheTablesAndEveryGetterReadsANumber) {
  const auto text = engine::ReadTextFile(kDocuments / GetParam());
  ASSERT_TRUE(text) << "cannot read " << GetParam();
  DataCode data;
  const FillResult filled = data.FillFromText(*text);
  // Stops here on a failed fill, because validating tables that were not filled would only bury
  // the real error.
  ASSERT_TRUE(filled) << filled.error();
  EXPECT_THAT(LevelValidator(data).Check(), ::testing::IsEmpty());
}

// These names are listed by hand, so a newly committed document gets its validation only once it
// is added here. The byte comparison below does not use this list.
INSTANTIATE_TEST_SUITE_P(Gleamfolk, CommittedDocument, ::testing::Values("data_v6_def.json", "data_v6_test_1.json"),
                         [](const auto& testCase) {
                           // GoogleTest allows only letters, digits and underscores in a test
                           // name, so the text from the first dot on is cut: "data_v6_def.json"
                           // becomes "data_v6_def".
                           std::string name = testCase.param.substr(0, testCase.param.find('.'));
                           return name;
                         });

class LevelgenOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folder.
    out = std::filesystem::temp_directory_path() / ("washday_levelgen_" + std::to_string(::getpid()));
  }
  // Also runs after a failed assertion, and removing a folder that was never made is no error.
  void TearDown() override { std::filesystem::remove_all(out); }
  std::filesystem::path out;
};

TEST_F(LevelgenOutput, RemakesTheCommittedDocumentsByteForByte) {
  const auto documents = levelgen::Levelgen::Generate(levelgen::Balance::Load(kBalance));
  // The documents are written and read back, so the comparison covers the writing as well as the
  // generated content.
  levelgen::Levelgen::Write(documents, out);
  std::set<std::string> generated;
  for (const auto& document : documents) {
    generated.insert(document.fileName);
    const auto committed = engine::ReadTextFile(kDocuments / document.fileName);
    const auto written = engine::ReadTextFile(out / document.fileName);
    ASSERT_TRUE(committed) << document.fileName << " is not committed";
    ASSERT_TRUE(written);
    // Comparing inside EXPECT_TRUE keeps both whole documents out of the failure message.
    EXPECT_TRUE(*committed == *written) << document.fileName
                                        << " differs from what balance.json makes: run the levelgen_assets target";
  }
  // The loop catches a variant without a committed document; this catches the reverse, a committed
  // document that balance.json no longer makes.
  EXPECT_EQ(generated, CommittedNames()) << "every committed document has a variant and every variant a document";
}

}  // namespace
}  // namespace washday
