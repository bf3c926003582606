#pragma once
// A world with its own assets folder, where a test writes the clip and
// controller files it plays, and a log watcher.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/asset_cache.h"

namespace engine::test {

class AnimFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.25f;

  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("washday_anim_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "anim");
    AssetCache::Instance().Clear();
    AssetCache::Instance().SetRoot(root_);
    listener_ = Log::AddListener([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) problems.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::RemoveListener(listener_);
    AssetCache::Instance().Clear();
    std::filesystem::remove_all(root_);
  }

  // Writes a file of the assets folder ("prefabs/Patch.json").
  void WriteAsset(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((root_ / name).parent_path());
    std::ofstream(root_ / name) << text;
  }
  // Writes assets/anim/<name>.json.
  void WriteAnim(const std::string& name, const std::string& json) { WriteAsset("anim/" + name + ".json", json); }
  void RunFrames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) world.RunFrame(dt);
  }

  World world;
  std::vector<std::string> problems;  // warnings and errors logged during the test

 private:
  std::filesystem::path root_;
  int listener_ = 0;
};

}  // namespace engine::test
