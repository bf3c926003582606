#pragma once
// Runs frames of a world until it quits or a limit is reached, pacing them to
// the target frame rate, or back to back with a fixed step for repeatable runs.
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
};

LoopResult RunMainLoop(World& world, const LoopOptions& options);
const char* LoopExitName(LoopExit exit);

}  // namespace engine
