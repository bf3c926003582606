// DataCode as the boot scene holds it: registered under its scene-file name,
// with the settings' construction values taken from the scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/data/file_scene_provider.h"
#include "game/leveldata/data_code.h"

namespace washday {
namespace {

class BootScene : public ::testing::Test {
 protected:
  // The registry is shared by the whole process, so another suite may have registered DataCode
  // already; the lookup avoids registering it twice.
  static void SetUpTestSuite() {
    auto& registry = engine::ComponentRegistry::Instance();
    if (!registry.Find("DataCode")) RegisterLevelDataComponents(registry);
  }
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's directory.
    root = std::filesystem::temp_directory_path() / ("washday_leveldata_scene_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "scenes");
    // The cache outlives a single test, so entries loaded under an earlier root are dropped before
    // the new root is set.
    engine::AssetCache::Instance().Clear();
    engine::AssetCache::Instance().SetRoot(root);
    engine::UseSceneFiles(world);
  }
  void TearDown() override {
    engine::AssetCache::Instance().Clear();
    std::filesystem::remove_all(root);
  }

  std::filesystem::path root;
  engine::World world;
};

TEST_F(BootScene, CreatesDataCodeWithTheScenesSettingsAndEmptyTables) {
  // The stream is a temporary that closes at the end of this statement, so the scene is fully on
  // disk before it is loaded.
  std::ofstream(root / "scenes" / "main.json") << R"({"objects": [{"name": "MainCode", "components": [
    {"type": "DataCode", "SHOW_AD": 1, "SPEED": 3.5, "IGNORE_DRONE_DAY": 3}]}]})";
  world.scenes().LoadScene("main");
  // Handles the load request, so the lookup of MainCode comes after it.
  world.scenes().ProcessRequests();
  const engine::Object* mainCode = world.Find("MainCode");
  ASSERT_NE(mainCode, nullptr);
  const DataCode* data = mainCode->GetComponent<DataCode>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->SHOW_AD, 1);
  // A scene value is taken as it stands, not in thousandths as the document's speed is.
  EXPECT_FLOAT_EQ(data->SPEED, 3.5f);
  EXPECT_EQ(data->IGNORE_DRONE_DAY, 3);
  // The scene gives no value for this one, so it keeps its default of 0.
  EXPECT_EQ(data->FIRST_MONEY, 0);
  EXPECT_EQ(data->DATA_DAYS_TABLE.Text(39, 1), "");
}

}  // namespace
}  // namespace washday
