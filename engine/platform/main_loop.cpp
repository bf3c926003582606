/*
 * Runs a world frame by frame, timing each one and deciding after it whether the loop is over.
 * Step settles the frame's duration, runs the world, updates the totals and then calls Ended,
 * which judges by those fresh totals. RestOfFrame only computes a wait; sleeping is left to the
 * caller.
 */
#include "engine/platform/main_loop.h"

#include <algorithm>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

}  // namespace

// The first frame has no earlier one to measure, so without a fixed step it lasts 1 /
// targetFrameRate; the max keeps a rate of 0 from dividing by zero and gives one second.
MainLoop::MainLoop(World& world, LoopOptions options)
    : world_(world),
      options_(std::move(options)),
      start_(Clock::now()),
      last_(start_),
      duration_(options_.fixedDt > 0.0f ? options_.fixedDt : 1.0f / std::max(1, world.time().targetFrameRate)) {}

bool MainLoop::Step() {
  const Clock::time_point frameStart = Clock::now();
  // A frame lasts the fixed step, else the wall time since the last one began.
  if (options_.fixedDt <= 0.0f && result_.frames > 0) duration_ = static_cast<float>(SecondsBetween(last_, frameStart));
  last_ = frameStart;
  world_.RunFrame(duration_);
  result_.frameTimes.Add(SecondsBetween(frameStart, Clock::now()) * 1000.0);
  for (size_t phase = 0; phase < kFramePhaseCount; ++phase)
    result_.phaseTimes[phase].Add(world_.lastFramePhases()[phase]);
  ++result_.frames;
  result_.simSeconds = world_.time().unscaledTime;
  result_.wallSeconds = SecondsBetween(start_, Clock::now());
  return !Ended();
}

// The first match names the exit: a quit on the very frame that reaches maxFrames reports Quit.
// The 1e-9 lets a sum of steps that lands a rounding error short of maxSeconds count as reaching
// it.
bool MainLoop::Ended() {
  if (world_.quitRequested()) {
    result_.exit = LoopExit::Quit;
  } else if (options_.maxFrames > 0 && result_.frames >= options_.maxFrames) {
    result_.exit = LoopExit::Frames;
  } else if (options_.maxSeconds > 0.0 && result_.simSeconds + 1e-9 >= options_.maxSeconds) {
    result_.exit = LoopExit::Seconds;
  } else if (options_.shouldStop && options_.shouldStop()) {
    result_.exit = LoopExit::Stopped;
  } else {
    return false;
  }
  return true;
}

// At 50 frames a second the frame has 20 ms: after 5 ms of work 15 remain, after 30 ms none.
std::chrono::duration<double> MainLoop::RestOfFrame(Clock::time_point frameStart) const {
  const int fps = world_.time().targetFrameRate;
  if (fps <= 0) return std::chrono::duration<double>(0.0);
  const auto elapsed = std::chrono::duration<double>(Clock::now() - frameStart);
  return std::max(std::chrono::duration<double>(0.0), std::chrono::duration<double>(1.0 / fps) - elapsed);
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
