// The washday binary: reads the command line, sets up the runtime and plays.
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/data/file_scene_provider.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/resources.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "engine/platform/main_loop.h"
#include "game/app/command_line.h"
#include "game/app/register_components.h"
#include "game/app/run_report.h"

namespace {

std::filesystem::path AssetsFolder(const washday::CommandLine& options) {
  if (!options.assetsDir.empty()) return options.assetsDir;
  if (const char* env = std::getenv("WASHDAY_ASSETS")) return env;
  return WASHDAY_ASSETS_DIR;
}

int Run(const washday::CommandLine& options) {
  const std::filesystem::path dataDir = engine::DataDirectory(options.dataDir);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  engine::Log::OpenFile(dataDir / "washday.log");
  engine::SetPersistentDataPath(dataDir);
  const std::filesystem::path assets = AssetsFolder(options);
  engine::AssetCache::Instance().SetRoot(assets);
  engine::Resources::Instance().SetRoot(assets);
  engine::AppSettings().SetAssetsRoot(assets);
  engine::AppSettings().MergeFile(assets / "settings.json");
  washday::RegisterAllComponents();

  engine::KvStore store(engine::KvStore::FileIn(dataDir));
  engine::KvStoreSystem storeSystem(store);
  engine::World world;
  world.AddSystem(storeSystem);
  engine::UseSceneFiles(world);
  world.scenes().LoadScene(options.scene);
  world.scenes().ProcessRequests();

  engine::LoopOptions loopOptions;
  loopOptions.fixedDt = options.fixedDt;
  loopOptions.maxFrames = options.frames;
  loopOptions.maxSeconds = options.seconds;
  const engine::LoopResult result = engine::RunMainLoop(world, loopOptions);
  world.SendApplicationQuit();

  if (!options.reportFile.empty()) {
    washday::RunSummary summary{engine::LoopExitName(result.exit), &result, world.scenes().activeSceneName(),
                                {{"save", washday::SavedProgress(world)}}};
    washday::WriteReport(options.reportFile, washday::BuildReport(summary));
  }
  return engine::Log::Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = washday::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "washday: " << error << "\n" << washday::UsageText();
    return 2;
  }
  if (options->help) {
    std::cout << washday::UsageText();
    return EXIT_SUCCESS;
  }
  return Run(*options);
}
