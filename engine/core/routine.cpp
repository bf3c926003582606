/*
 * Drives coroutines by polling: a timed, frame or condition wait leaves a RoutineWait in the
 * promise, and a later Step checks it and resumes the coroutine once it is over. Awaited routines
 * hang from promise.child, and ownership runs down that chain, so the outermost Routine steps and
 * destroys all of it. Both setting and checking waits read the time of World::Current().
 */
#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// The frame test comes first for every kind, so even a wait of 0 seconds made in frame 100 ends in
// frame 101 at the earliest. A Condition wait without a function never ends.
bool WaitIsOver(const RoutineWait& wait, const Time& time) {
  if (time.frameCount < wait.frame) return false;
  constexpr double kEpsilon = 1e-6;  // so 15 frames of 1/30 s satisfy a 0.5 s wait
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::Frames:
      return true;
    case RoutineWait::Kind::ScaledSeconds:
      return time.time + kEpsilon >= wait.until;
    case RoutineWait::Kind::RealSeconds:
      return time.unscaledTime + kEpsilon >= wait.until;
    case RoutineWait::Kind::Condition:
      return wait.condition && wait.condition();
  }
  return true;
}

// Destroys a coroutine frame together with the chain of routines it awaits.
void DestroyChain(Routine::Handle handle) {
  while (handle) {
    // The link must be read out before destroy(), which frees the promise that holds it.
    Routine::Handle child = std::exchange(handle.promise().child, {});
    handle.destroy();
    handle = child;
  }
}

// Steps the innermost awaited routine first; a parent resumes once its child is done.
void StepHandle(Routine::Handle handle, const Time& time) {
  if (handle.done()) return;  // a child that finished while it was being awaited
  auto& promise = handle.promise();
  if (promise.child) {
    StepHandle(promise.child, time);
    if (!promise.child.done()) return;
    DestroyChain(std::exchange(promise.child, {}));
  } else if (!WaitIsOver(promise.wait, time)) {
    return;
  }
  // Cleared before resuming, because the resumed body may store its next wait here; clearing
  // afterwards would lose it.
  promise.wait = {};
  handle.resume();
}

// At time 2.0 in frame 100, 0.5 scaled seconds give until = 2.5 and frame = 101.
RoutineWait WaitFromNow(RoutineWait::Kind kind, double seconds) {
  const Time& time = World::Current().time();
  RoutineWait wait;
  wait.kind = kind;
  wait.frame = time.frameCount + 1;
  wait.until = (kind == RoutineWait::Kind::RealSeconds ? time.unscaledTime : time.time) + seconds;
  return wait;
}

}  // namespace

// The exception ends here, so the coroutine goes on to its final suspend and counts as done; a
// parent awaiting it carries on as after a normal return.
void Routine::promise_type::unhandled_exception() {
  failed = true;
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Error("routine failed with an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    DestroyChain(handle_);
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() { DestroyChain(handle_); }

void Routine::Step() {
  if (done()) return;
  StepHandle(handle_, World::Current().time());
}

void Routine::await_suspend(Handle parent) {
  // The child now belongs to the parent, which steps and destroys it.
  parent.promise().child = std::exchange(handle_, {});
  // Starts the child at once. If it finishes without waiting, the parent still stays suspended
  // until its next Step.
  parent.promise().child.resume();
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
  handle.promise().wait = WaitFromNow(RoutineWait::Kind::ScaledSeconds, seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle handle) const {
  handle.promise().wait = WaitFromNow(RoutineWait::Kind::RealSeconds, seconds);
}

void NextFrame::await_suspend(Routine::Handle handle) const {
  handle.promise().wait = WaitFromNow(RoutineWait::Kind::Frames, 0.0);
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
  RoutineWait wait = WaitFromNow(RoutineWait::Kind::Condition, 0.0);
  // Moves the condition out of the awaiter, so one WaitUntil serves one await.
  wait.condition = std::move(condition);
  handle.promise().wait = std::move(wait);
}

Routine WhenAll(std::vector<Routine> routines) {
  for (;;) {
    bool allDone = true;
    for (Routine& routine : routines) {
      routine.Step();
      allDone = allDone && routine.done();
    }
    if (allDone) co_return;
    const NextFrame next;
    co_await next;
  }
}

}  // namespace engine
