// Every scene and prefab the game ships reads without an error, with every
// component type, field and reference it names.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/asset_cache.h"
#include "engine/data/load_error.h"
#include "engine/data/scene_file.h"
#include "engine/platform/files.h"
#include "game/app/register_components.h"

namespace washday::test {
namespace {

// Collects the .json files at all depths; a missing folder gives an empty list instead of an
// exception.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  return files;
}

class ShippedAssets : public ::testing::Test {
 protected:
  // Runs once before the suite's tests, since parsing needs the component names registered.
  static void SetUpTestSuite() { RegisterAllComponents(); }
  void SetUp() override { engine::AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR); }
  static void Check(const std::filesystem::path& file, bool prefab) {
    const auto relative = std::filesystem::relative(file, WASHDAY_ASSETS_DIR).string();
    try {
      // The parsed result is dropped; only whether reading succeeds matters here.
      engine::ParseSceneText(*engine::ReadTextFile(file), relative, prefab);
    } catch (const engine::LoadError& e) {
      // A non-fatal failure lets the caller's loop go on, so one run reports every file that
      // raises a LoadError.
      ADD_FAILURE() << e.what();
    }
  }
};

TEST_F(ShippedAssets, EveryScenesReads) {
  const auto files = FilesBelow(std::filesystem::path(WASHDAY_ASSETS_DIR) / "scenes");
  // Without this, a wrong assets folder would pass with nothing checked.
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) Check(file, false);
}

// Parses with the prefab flag set; an empty prefabs folder is accepted.
TEST_F(ShippedAssets, EveryPrefabReads) {
  for (const auto& file : FilesBelow(std::filesystem::path(WASHDAY_ASSETS_DIR) / "prefabs")) Check(file, true);
}

}  // namespace
}  // namespace washday::test
