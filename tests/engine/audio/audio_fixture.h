/*
 * Gives audio tests a world, two WAV files of known length and a record of what was logged. SetUp
 * points the shared asset cache at a temporary folder, and TearDown empties the cache and deletes
 * the folder, so a derived fixture that overrides either must call the base version.
 */
#pragma once
// A world with its own assets folder holding sound files written at test time,
// and a log watcher.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "tests/engine/audio/sound_files.h"

namespace engine::test {

class AudioFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.1f;

  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    root_ = std::filesystem::temp_directory_path() / ("washday_audio_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "audio");
    // The cache is shared by the whole process, so entries from an earlier test are dropped before
    // the new root is set.
    AssetCache::Instance().Clear();
    AssetCache::Instance().SetRoot(root_);
    WriteAsset("audio/half.wav", MakeWav(0.5));
    WriteAsset("audio/long.wav", MakeWav(2.0));
    listener_ = Log::AddListener([this](LogLevel level, std::string_view line) {
      lines.push_back(std::string(level >= LogLevel::Warning ? "!" : "") + std::string(line));
    });
  }
  void TearDown() override {
    // The listener captures this fixture, so it has to go before the fixture is destroyed.
    Log::RemoveListener(listener_);
    AssetCache::Instance().Clear();
    std::filesystem::remove_all(root_);
  }

  void WriteAsset(const std::string& name, const Bytes& bytes) {
    std::filesystem::create_directories((root_ / name).parent_path());
    // The stream is a temporary: it is closed at the end of this statement, so the file is
    // complete when the function returns.
    std::ofstream(root_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }

  World world;
  std::vector<std::string> lines;  // every log line; warnings and errors start with "!"

 private:
  std::filesystem::path root_;
  int listener_ = 0;
};

}  // namespace engine::test
