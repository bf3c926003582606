#pragma once
// Runs frames of a world until it quits or a limit is reached, pacing them to
// the target frame rate, or back to back with a fixed step for repeatable runs.
// MainLoop is one frame at a time; RunMainLoop drives it the platform's way.
#include <array>
#include <chrono>
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/frame_stats.h"

namespace engine {

struct LoopOptions {
  float fixedDt = 0.0f;     // > 0: every frame lasts exactly this long and nothing sleeps
  long maxFrames = 0;       // 0: no limit
  double maxSeconds = 0.0;  // simulated seconds; 0: no limit
  // Asked after every frame; true ends the loop (the game's "N days completed").
  std::function<bool()> shouldStop;
};

enum class LoopExit { Quit, Frames, Seconds, Stopped };

struct LoopResult {
  LoopExit exit = LoopExit::Quit;
  long frames = 0;
  double simSeconds = 0.0;
  double wallSeconds = 0.0;
  FrameStats frameTimes;
  std::array<FrameStats, kFramePhaseCount> phaseTimes;  // each frame phase's milliseconds
};

class MainLoop {
 public:
  MainLoop(World& world, LoopOptions options);

  // Runs one frame; false once the loop has ended, with the result final.
  bool Step();
  const LoopResult& result() const { return result_; }
  // How long the frame that began at frameStart should still wait to keep the target frame rate.
  std::chrono::duration<double> RestOfFrame(std::chrono::steady_clock::time_point frameStart) const;
  bool paced() const { return options_.fixedDt <= 0.0f; }
  World& world() { return world_; }

 private:
  bool Ended();

  World& world_;
  const LoopOptions options_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point last_;
  float duration_;
  LoopResult result_;
};

// Runs the loop until it ends, then calls finished with its result. The desktop returns
// after that; the browser drives the frames from its own loop and this never returns (the
// caller's locals stay alive), so nothing after the call runs there.
void RunMainLoop(World& world, const LoopOptions& options, std::function<void(const LoopResult&)> finished);
const char* LoopExitName(LoopExit exit);

}  // namespace engine
