// The washday binary: reads the command line, sets up the runtime and plays.
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/data/file_scene_provider.h"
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

std::filesystem::path DataFolder(const washday::CommandLine& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "washday";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/washday";
}

int Run(const washday::CommandLine& options) {
  const std::filesystem::path dataDir = DataFolder(options);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  engine::Log::OpenFile(dataDir / "washday.log");
  engine::AssetCache::Instance().SetRoot(AssetsFolder(options));
  washday::RegisterAllComponents();

  engine::World world;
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
    washday::RunSummary summary{engine::LoopExitName(result.exit), &result, world.scenes().activeSceneName(), {}};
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
