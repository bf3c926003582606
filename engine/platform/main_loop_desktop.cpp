#include "engine/core/frame_wake.h"
#include "engine/platform/main_loop.h"

namespace engine {

// The desktop's own loop: frames back to back, each paced to the target frame rate unless
// the step is fixed; a frame asked for at once (FrameWake) cuts the pacing short.
void RunMainLoop(World& world, const LoopOptions& options, std::function<void(const LoopResult&)> finished) {
  MainLoop loop(world, options);
  while (true) {
    const auto frameStart = std::chrono::steady_clock::now();
    if (!loop.Step()) break;
    if (loop.paced()) FrameWake::SleepAtMost(loop.RestOfFrame(frameStart));
  }
  finished(loop.result());
}

}  // namespace engine
