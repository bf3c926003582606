#include <thread>

#include "engine/platform/main_loop.h"

namespace engine {

// The desktop's own loop: frames back to back, each paced to the target frame rate unless
// the step is fixed.
void RunMainLoop(World& world, const LoopOptions& options, std::function<void(const LoopResult&)> finished) {
  MainLoop loop(world, options);
  while (true) {
    const auto frameStart = std::chrono::steady_clock::now();
    if (!loop.Step()) break;
    if (loop.paced()) std::this_thread::sleep_for(loop.RestOfFrame(frameStart));
  }
  finished(loop.result());
}

}  // namespace engine
