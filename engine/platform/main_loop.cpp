#include "engine/platform/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// How long the next frame should last: the fixed step, else the wall time since the last one.
float NextFrameDuration(const LoopOptions& options, Clock::time_point& last) {
  const Clock::time_point now = Clock::now();
  const double elapsed = SecondsBetween(last, now);
  last = now;
  if (options.fixedDt > 0.0f) return options.fixedDt;
  return static_cast<float>(elapsed);
}

void PaceTo(const World& world, Clock::time_point frameStart) {
  const int fps = world.time().targetFrameRate;
  if (fps <= 0) return;
  const auto frameLength = std::chrono::duration<double>(1.0 / fps);
  std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(frameLength));
}

}  // namespace

LoopResult RunMainLoop(World& world, const LoopOptions& options) {
  LoopResult result;
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  float duration = options.fixedDt > 0.0f ? options.fixedDt : 1.0f / std::max(1, world.time().targetFrameRate);
  while (true) {
    const Clock::time_point frameStart = Clock::now();
    world.RunFrame(duration);
    result.frameTimes.Add(SecondsBetween(frameStart, Clock::now()) * 1000.0);
    ++result.frames;
    result.simSeconds = world.time().unscaledTime;
    if (world.quitRequested()) break;
    if (options.maxFrames > 0 && result.frames >= options.maxFrames) {
      result.exit = LoopExit::Frames;
      break;
    }
    if (options.maxSeconds > 0.0 && result.simSeconds + 1e-9 >= options.maxSeconds) {
      result.exit = LoopExit::Seconds;
      break;
    }
    if (options.shouldStop && options.shouldStop()) {
      result.exit = LoopExit::Stopped;
      break;
    }
    if (options.fixedDt <= 0.0f) PaceTo(world, frameStart);
    duration = NextFrameDuration(options, last);
  }
  result.wallSeconds = SecondsBetween(start, Clock::now());
  return result;
}

const char* LoopExitName(LoopExit exit) {
  switch (exit) {
    case LoopExit::Quit:
      return "quit";
    case LoopExit::Frames:
      return "frames";
    case LoopExit::Seconds:
      return "seconds";
    case LoopExit::Stopped:
      return "days";
  }
  return "quit";
}

}  // namespace engine
