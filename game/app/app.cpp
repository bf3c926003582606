/*
 * Builds the game from the command line, runs its main loop and turns the outcome into an exit
 * code. PrepareFolders sets up folders, log and settings while App is being constructed, because
 * the store and the services depend on them. Run then opens the window, adds the systems, loads
 * the scene and enters the loop, where progress and figures are observed after a frame. Finish
 * sends the quit callbacks, then writes the screenshot and the report, which holds those
 * observations.
 */
#include "game/app/app.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/data/asset_cache.h"
#include "engine/data/file_scene_provider.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/device.h"
#include "engine/platform/http_client.h"
#include "engine/platform/localization.h"
#include "engine/platform/resources.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/png_file.h"
#include "game/app/register_components.h"
#include "game/app/repeatable_run.h"
#include "game/app/run_report.h"
#include "game/services/service_directory.h"

namespace washday {
namespace {

constexpr const char* kWindowTitle = "Washday";
// The folder of the player's data below the user's data directory.
constexpr const char* kDataFolder = "washday";
// Set (to anything) to keep the log off stderr, as the test runs do; the log file keeps every line.
constexpr const char* kQuietLogVariable = "WASHDAY_QUIET_LOG";

// Absolute, since "{assets}" in settings makes file:// addresses of it.
std::filesystem::path AssetsFolder(const CommandLine& options) {
  // The option wins over the WASHDAY_ASSETS variable, and that over the folder built into the
  // program. With ec, a failure gives an empty path instead of an exception.
  std::error_code ec;
  if (!options.assetsDir.empty()) return std::filesystem::absolute(options.assetsDir, ec);
  if (const char* env = std::getenv("WASHDAY_ASSETS")) return std::filesystem::absolute(env, ec);
  return WASHDAY_ASSETS_DIR;
}

// The command line's settings file, single values and level address, in that order,
// over assets/settings.json.
void LayerCommandLineSettings(const CommandLine& options) {
  engine::Settings& settings = engine::AppSettings();
  if (!options.settingsFile.empty()) settings.MergeFile(options.settingsFile);
  for (const auto& [key, value] : options.setValues) settings.Set(key, value);
  // Applied last, so this address wins over a level.endpoint among the single values.
  if (!options.levelUrl.empty()) settings.Set("level.endpoint", options.levelUrl);
}

}  // namespace

std::filesystem::path PrepareFolders(const CommandLine& options) {
  engine::Log::SetQuietStderr(std::getenv(kQuietLogVariable) != nullptr);
  engine::Device::SetAppVersion(WASHDAY_VERSION);
  const std::filesystem::path dataDir = engine::DataDirectory(kDataFolder, options.dataDir);
  std::error_code ec;
  // The log file below and the store opened by the constructor live in this folder, so it has to
  // come first.
  std::filesystem::create_directories(dataDir, ec);
  engine::Log::OpenFile(dataDir / "washday.log");
  engine::SetPersistentDataPath(dataDir);
  const std::filesystem::path assets = AssetsFolder(options);
  engine::AssetCache::Instance().SetRoot(assets);
  engine::Resources::Instance().SetRoot(assets);
  engine::AppSettings().SetAssetsRoot(assets);
  engine::AppSettings().MergeFile(assets / "settings.json");
  LayerCommandLineSettings(options);
  MakeRunRepeatable(options);
  // Waits until the settings layers are merged, so values from the command line can affect the
  // choice.
  engine::Localization::Instance().SelectFrom(engine::AppSettings());
  RegisterAllComponents();
  return dataDir;
}

// Members are initialised in the order the header declares them, not the order listed here. store_
// comes before services_, adMediation_ and notifications_, so PrepareFolders has merged the
// settings and set the persistent path by the time they need them. Declaring store_ after them
// would hand them unprepared settings.
App::App(const CommandLine& options)
    : options_(options),
      networkReady_(engine::HttpClient::PrepareAhead()),
      store_(engine::KvStore::FileIn(PrepareFolders(options))),
      storeSystem_(store_),
      services_(engine::AppSettings()),
      adMediation_(engine::AppSettings(), services_.queue(), services_.adImpressions()),
      notifications_(engine::PersistentDataPath()),
      launchLink_(options.launchUrl),
      urlOpener_(options.headless) {
  services::ServiceDirectory::Provide<services::AdMediation>(&adMediation_);
  services::ServiceDirectory::Provide<services::NotificationCenter>(&notifications_);
  services::ServiceDirectory::Provide<services::LaunchLink>(&launchLink_);
  services::ServiceDirectory::Provide<engine::UrlOpener>(&urlOpener_);
  engine::UseSceneFiles(world_);
}

void App::AddSystems() {
  // The order systems run in each frame: the outside services' callbacks, the window's
  // events, input, the UI that consumes presses, physics, rendering with the UI drawn
  // over it, and the store's commit at the end.
  world_.AddSystem(services_);
  // Empty in a headless run and otherwise filled by OpenWindow, which therefore has to be called
  // before this.
  if (windowSystem_) world_.AddSystem(*windowSystem_);
  if (options_.autoplay) {
    autopilot_.emplace(ui_, engine::Input::Instance());
    world_.AddSystem(*autopilot_);
  }
  world_.AddSystem(input_);
  world_.AddSystem(ui_);
  world_.AddSystem(physics_);
  world_.AddSystem(render_);
  world_.AddSystem(storeSystem_);
  // A run that draws nothing (headless) builds none of the UI's draw lists (text quads, glyphs).
  ui_.SetDrawing(engine::FrameDrawing::on());
  render_.SetOverlay(&ui_.drawList());
  render_.SetWorldOverlay(&ui_.worldDrawList());
  tweens_.emplace(world_);
  audio_.emplace(world_, options_.headless ? engine::AudioOutput::Silent : engine::AudioOutput::Device);
}

// This body runs before the members are destroyed, so the directory lets go of the services while
// they still exist. world_ is declared after them and so goes before them.
App::~App() {
  services::ServiceDirectory::Provide<services::AdMediation>(nullptr);
  services::ServiceDirectory::Provide<services::NotificationCenter>(nullptr);
  services::ServiceDirectory::Provide<services::LaunchLink>(nullptr);
  services::ServiceDirectory::Provide<engine::UrlOpener>(nullptr);
}

bool App::OpenWindow() {
  // Success without a window: window_ and windowSystem_ stay empty, and later steps test for that.
  if (options_.headless) return true;
  std::string error;
  window_ = engine::Window::Open({.title = kWindowTitle}, error);
  if (!window_) {
    engine::Log::Error("cannot open the game window: " + error);
    return false;
  }
  if (!render_.UseGpu(error)) {
    engine::Log::Error("cannot draw in the game window: " + error);
    return false;
  }
  windowSystem_.emplace(*window_);
  render_.SetFrameCapture(!options_.screenshotFile.empty());
  return true;
}

int App::Run() {
  if (!OpenWindow()) return EXIT_FAILURE;
  AddSystems();
  world_.scenes().LoadScene(options_.scene);
  // Carries out the load now, so figures_.Begin starts from a world with its scene.
  world_.scenes().ProcessRequests();
  figures_.Begin(world_);

  engine::LoopOptions loop;
  loop.fixedDt = options_.fixedDt;
  loop.maxFrames = options_.frames;
  loop.maxSeconds = options_.seconds;
  loop.shouldStop = [this] {
    // Observed before the test, so a day finished in this frame already counts towards the limit.
    AfterFrame();
    return ShouldStop();
  };
  int exitCode = EXIT_FAILURE;
  engine::RunMainLoop(world_, loop, [this, &exitCode](const engine::LoopResult& result) { exitCode = Finish(result); });
  return exitCode;
}

int App::Finish(const engine::LoopResult& result) {
  world_.SendApplicationQuit();
  WriteScreenshotIfAsked();
  WriteReportIfAsked(result);
  // Checked last, so errors logged by the steps above count too. A run that reaches its day limit
  // but logged one error still returns EXIT_FAILURE.
  return engine::Log::Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

void App::AfterFrame() {
  days_.Observe(world_);
  figures_.Observe(world_, render_);
}

// Zero days means no limit. With a limit of 3, two completed days play on and the third stops the
// loop.
bool App::ShouldStop() { return options_.days > 0 && days_.completed() >= options_.days; }

void App::WriteScreenshotIfAsked() const {
  if (options_.screenshotFile.empty()) return;
  if (!window_) {
    engine::Log::Error(
        "no screenshot without a window: run without --headless (under xvfb-run on a machine without a display)");
    return;
  }
  if (!engine::WritePng(render_.ReadPixels(), options_.screenshotFile)) {
    engine::Log::Error("cannot write the screenshot to " + options_.screenshotFile);
  }
}

void App::WriteReportIfAsked(const engine::LoopResult& result) const {
  if (options_.reportFile.empty()) return;
  RunSummary summary{engine::LoopExitName(result.exit),
                     &result,
                     world_.scenes().activeSceneName(),
                     {{"save", SavedProgress(world_)},
                      {"days_completed", days_.completed()},
                      {"days", days_.DaysJson()},
                      {"device", DeviceInputs()}}};
  // Merged into the same object, so the figures stand beside "save" and "days" instead of under a
  // key of their own.
  summary.extra.update(figures_.Json());
  WriteReport(options_.reportFile, BuildReport(summary));
}

}  // namespace washday
