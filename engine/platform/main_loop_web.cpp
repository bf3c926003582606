#include <emscripten/emscripten.h>

#include "engine/platform/main_loop.h"

namespace engine {
namespace {

// With a fixed step the browser runs frames back to back for this long in each of its
// animation frames, so a repeatable run goes faster than real time there too.
constexpr double kFixedStepBudgetMs = 25.0;
constexpr int kDisplayRate = 60;

struct WebLoop {
  MainLoop loop;
  std::function<void(const LoopResult&)> finished;
};

// Tell the page when the first frame is drawn and when the loop has ended, for a page that
// waits on them (its loading text, the browser tests).
void AnnounceFirstFrame() {
  EM_ASM({
    if (Module.onFirstFrame) Module.onFirstFrame();
  });
}

void AnnounceEnd() {
  EM_ASM({
    if (Module.onMainLoopEnd) Module.onMainLoopEnd();
  });
}

bool RunTick(MainLoop& loop) {
  if (loop.paced()) return loop.Step();
  const double start = emscripten_get_now();
  do {
    if (!loop.Step()) return false;
  } while (emscripten_get_now() - start < kFixedStepBudgetMs);
  return true;
}

void Tick(void* argument) {
  auto* web = static_cast<WebLoop*>(argument);
  const bool first = web->loop.result().frames == 0;
  const bool going = RunTick(web->loop);
  if (first) AnnounceFirstFrame();
  if (going) return;
  emscripten_cancel_main_loop();
  web->finished(web->loop.result());
  delete web;
  AnnounceEnd();
}

}  // namespace

// The browser calls each frame from its animation frames, every second one at 30 frames a second.
void RunMainLoop(World& world, const LoopOptions& options, std::function<void(const LoopResult&)> finished) {
  auto* web = new WebLoop{MainLoop(world, options), std::move(finished)};
  const int fps = world.time().targetFrameRate;
  emscripten_set_main_loop_arg(Tick, web, 0, 0);
  emscripten_set_main_loop_timing(EM_TIMING_RAF, fps > 0 ? std::max(1, kDisplayRate / fps) : 1);
  emscripten_throw_string("unwind");
}

}  // namespace engine
