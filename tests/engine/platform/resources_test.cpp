/*
 * Checks that resources load by a name relative to a root folder and that names leading out of
 * that root are refused and logged. Each test gets its own temporary tree with files inside the
 * root and one beside it, and the Resources object is pointed at the inner folder. Loads are then
 * compared with the written content, and failures with the captured log.
 */
#include "engine/platform/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/platform/log_capture.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "assets" / "levels" / "gleamfolk");
    std::filesystem::create_directories(folder_ / "assets" / "resources");
    std::ofstream(folder_ / "assets" / "levels" / "gleamfolk" / "data_v6_def.json") << "{}";
    std::ofstream(folder_ / "assets" / "resources" / "..data0") << "";
    // Lies beside the root and really exists, so a name that reaches it fails by being refused and
    // not for want of a file.
    std::ofstream(folder_ / "secret.txt") << "outside";
    resources_.SetRoot(folder_ / "assets");
  }

  test::TempFolder folder_;
  Resources resources_;
};

TEST_F(ResourcesTest, LoadsTextAndBytesByName) {
  EXPECT_EQ(resources_.LoadText("levels/gleamfolk/data_v6_def.json").value(), "{}");
  EXPECT_EQ(resources_.LoadBinary("levels/gleamfolk/data_v6_def.json")->size(), 2u);
  test::LogCapture log;
  EXPECT_FALSE(resources_.LoadBinary("resources/data99"));
  EXPECT_TRUE(log.Contains("cannot read"));
}

TEST_F(ResourcesTest, RefusesNamesThatLeaveTheRoot) {
  // Covers climbing out directly, climbing out from a subfolder, an absolute path, and names
  // ending in a parent step, even one that would stay inside the root.
  const char* refused[] = {"", "../secret.txt", "levels/../../secret.txt", "/etc/passwd", "levels/gleamfolk/..", ".."};
  for (const char* name : refused) {
    // A new capture for each name, so a message logged for an earlier name cannot satisfy the
    // check for this one.
    test::LogCapture log;
    EXPECT_FALSE(resources_.Resolve(name)) << name;
    EXPECT_FALSE(resources_.LoadText(name)) << name;
    EXPECT_TRUE(log.Contains("refused name")) << name;
  }
}

TEST_F(ResourcesTest, AcceptsDotsThatStayInside) {
  for (const char* name : {"./levels/gleamfolk/data_v6_def.json", "levels//gleamfolk/data_v6_def.json"})
    EXPECT_EQ(resources_.LoadText(name).value(), "{}") << name;
  EXPECT_TRUE(resources_.Resolve("resources/..data0"));  // a name that merely starts with dots
}

}  // namespace
}  // namespace engine
