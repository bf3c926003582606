#pragma once
// The running game: its data folder, store, runtime systems and world, set up from
// the command line and torn down in the reverse order.
#include <future>
#include <memory>
#include <optional>

#include "engine/anim/tweens.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/input_system.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/kv_store_system.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/url_opener.h"
#include "engine/platform/window.h"
#include "engine/platform/window_system.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"
#include "game/app/autopilot/autopilot.h"
#include "game/app/command_line.h"
#include "game/app/day_progress.h"
#include "game/app/run_figures.h"
#include "game/services/launch_link.h"
#include "game/services/local_ad_mediation.h"
#include "game/services/local_notification_center.h"
#include "game/services/local_services.h"

namespace washday {

class App {
 public:
  explicit App(const CommandLine& options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Opens the window unless headless; false, with the reason logged, when it cannot.
  bool OpenWindow();
  void AddSystems();
  // Plays until the window closes or a limit of the command line is reached; the exit code.
  // In the browser the page drives the frames and this does not return.
  int Run();
  // The world the app runs, for tests that drive its frames themselves.
  engine::World& world() { return world_; }
  // Its user interface, for tests that press what they see on screen.
  const engine::UiSystem& ui() const { return ui_; }
  // What it draws with, for tests that read its frames back.
  const engine::RenderSystem& render() const { return render_; }

 private:
  bool ShouldStop();
  void AfterFrame();
  // Ends the run: the quit callbacks, the screenshot and the report; the exit code.
  int Finish(const engine::LoopResult& result);
  void WriteReportIfAsked(const engine::LoopResult& result) const;
  void WriteScreenshotIfAsked() const;

  const CommandLine options_;
  std::future<void> networkReady_;  // the network stack sets itself up beside the window's opening
  engine::KvStore store_;
  engine::KvStoreSystem storeSystem_;
  engine::InputSystem input_;
  engine::UiSystem ui_;
  engine::PhysicsSystem physics_;
  engine::RenderSystem render_;
  std::unique_ptr<engine::Window> window_;
  std::optional<engine::WindowSystem> windowSystem_;
  std::optional<Autopilot> autopilot_;
  DayProgress days_;
  RunFigures figures_;
  services::LocalServices services_;
  services::LocalAdMediation adMediation_;  // MaxCode starts it; its initialisation lets the boot go on
  services::LocalNotificationCenter notifications_;
  services::LaunchLink launchLink_;
  engine::UrlOpener urlOpener_;  // headless runs only log the addresses
  engine::World world_;
  // Systems that hold on to the world: made after it and gone before it.
  std::optional<engine::Tweens> tweens_;
  std::optional<engine::AudioSystem> audio_;
};

// Sets up the data folder, the log, the assets folder and the settings; returns the data folder.
std::filesystem::path PrepareFolders(const CommandLine& options);

}  // namespace washday
