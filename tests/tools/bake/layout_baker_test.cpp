// The tool's conversions and the clear errors of bad input: baker files of the
// wrong size, authoring scenes without their baker or points, day scenes
// without ground.
#include "tools/bake/layout_baker.h"

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "game/cleaning/baker_file.h"
#include "game/cleaning/day_layout_file.h"
#include "tests/engine/platform/temp_folder.h"
#include "tools/bake/bake_error.h"

namespace bake::test {
namespace {

// Returns the message of a BakeError, or empty text if nothing was thrown. Searching empty text
// finds nothing, so a missing error fails the test too; exceptions of other types pass through.
std::string ErrorOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const BakeError& error) {
    return error.what();
  }
  return "";
}

// Gives each test its own pair of temporary folders: assets holds the scenes the baker reads, work
// takes its output.
class LayoutBakerTest : public ::testing::Test {
 protected:
  void WriteScene(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(assets / "scenes");
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(engine::WriteFileAtomic(assets / "scenes" / (name + ".json"), text));
  }
  engine::test::TempFolder assets, work;
};

TEST_F(LayoutBakerTest, ConvertsABakerFileIntoALayout) {
  // The list is filled to the full slot count because the file has a fixed size; records left at
  // their default are empty slots.
  std::vector<washday::PoseRecord> dummies(washday::BakerFile::kSlots);
  dummies[0] = {1, {0, 0.09, 0}, glm::dquat(1, 0, 0, 0)};
  // glm's constructor takes w first, so this is a half turn about x: a dummy lying upside down.
  dummies[9] = {6, {2, 0.09, 3}, glm::dquat(0, 1, 0, 0)};
  ASSERT_TRUE(engine::WriteFileAtomic(work / "data0.bytes", washday::BakerFile::Encode(dummies)));
  // The result counts the filled slots, here 0 and 9, not all the slots in the file.
  EXPECT_EQ(LayoutBaker::Convert(work / "data0.bytes", work / "data0"), 2);
  const auto layout = washday::DayLayoutFile::Decode(*engine::ReadBinaryFile(work / "data0"));
  ASSERT_TRUE(layout);
  // A patch keeps its dummy's slot number, and the gaps between are not closed up.
  EXPECT_EQ((*layout)[9].patch.type, 6);
  EXPECT_TRUE((*layout)[1].patch.empty());
}

TEST_F(LayoutBakerTest, ABakerFileOfTheWrongSizeIsRefusedWithItsSize) {
  ASSERT_TRUE(engine::WriteFileAtomic(work / "short.bytes", std::vector<unsigned char>(600, 0)));
  EXPECT_NE(ErrorOf([&] { LayoutBaker::Convert(work / "short.bytes", work / "out"); }).find("600 bytes"),
            std::string::npos);
  EXPECT_NE(ErrorOf([&] { LayoutBaker::Convert(work / "none.bytes", work / "out"); }).find("cannot read"),
            std::string::npos);
  // Neither refusal may leave an output file behind, which a later step could take for a finished
  // layout.
  EXPECT_FALSE(std::filesystem::exists(work / "out"));
}

// Each variant fails at a different step: 1 has ground but no baker, 2 has a baker with 2 points
// where 22 are needed, 3 has no scene file, and 7 isn't a variant at all.
TEST_F(LayoutBakerTest, AuthoringScenesNeedTheirBakerAndEnoughPoints) {
  WriteScene("bake_1", R"({"objects": [{"name": "SafeZone"}]})");
  WriteScene("bake_2", R"({"objects": [{"name": "Baker", "children": [{"name": "0"}, {"name": "1"}]}]})");
  const LayoutBaker baker(assets.path(), work.path());
  EXPECT_NE(ErrorOf([&] { baker.BakeVariant(1); }).find("bake_1 has no object \"Baker\""), std::string::npos);
  EXPECT_NE(ErrorOf([&] { baker.BakeVariant(2); }).find("needs 22 circle points"), std::string::npos);
  EXPECT_NE(ErrorOf([&] { baker.BakeVariant(3); }).find("cannot read the scene bake_3"), std::string::npos);
  EXPECT_NE(ErrorOf([&] { baker.BakeVariant(7); }).find("no baker variant 7"), std::string::npos);
}

TEST_F(LayoutBakerTest, ADaySceneNeedsItsSafeZone) {
  // A ground object with a collider is not enough, because the ground is looked up by the name
  // SafeZone.
  WriteScene("day1", R"({"objects": [{"name": "Ground", "components": [{"type": "BoxCollider"}]}]})");
  const LayoutBaker baker(assets.path(), work.path());
  // The counts add up to the 10 patches, 3 + 3 + 2 + 2, so the plan is consistent and the scene is
  // the only thing wrong.
  const DayDirt dirt{0, 1, 10, 4, {0, 1, 2, 3}, {3, 3, 2, 2}};
  EXPECT_NE(ErrorOf([&] { baker.BakeRow(dirt, work.path()); }).find("no object \"SafeZone\""), std::string::npos);
  // The second number is the day and picks the scene, and no day2 was written.
  const DayDirt missing{0, 2, 10, 4, {0}, {10}};
  EXPECT_NE(ErrorOf([&] { baker.BakeRow(missing, work.path()); }).find("cannot read the scene day2"),
            std::string::npos);
}

// Checks the real authoring scenes rather than ones made up here, so removing a circle point from
// one shows up before a bake is run.
TEST(BakeScenes, EachAuthoringSceneHasGroundAndThePointsItsProgramNeeds) {
  for (int variant = 0; variant < 4; ++variant) {
    const auto text = engine::ReadTextFile(std::filesystem::path(WASHDAY_ASSETS_DIR) / "scenes" /
                                           ("bake_" + std::to_string(variant) + ".json"));
    ASSERT_TRUE(text) << variant;
    const nlohmann::json scene = nlohmann::json::parse(*text);
    size_t points = 0;
    bool ground = false;
    for (const auto& object : scene["objects"]) {
      ground = ground || object["name"] == "SafeZone";
      if (object["name"] == "Baker") points = object["children"].size();
    }
    EXPECT_TRUE(ground) << "bake_" << variant;
    // The least number of points for variants 0 to 3, in that order; the 22 is the same limit the
    // error for variant 2 names above.
    EXPECT_GE(points, std::vector<size_t>({16, 14, 22, 21})[static_cast<size_t>(variant)]) << "bake_" << variant;
  }
}

}  // namespace
}  // namespace bake::test
