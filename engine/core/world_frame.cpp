// The frame order. Each step relies on the one before it, so keep them in this order.
#include <bit>
#include <chrono>

#include "engine/core/guarded_call.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Writes the time since the last mark into the phase that just ended.
class PhaseClock {
 public:
  explicit PhaseClock(FramePhaseTimes& times) : times_(times), last_(Clock::now()) {}
  void Mark(FramePhase ended) {
    const Clock::time_point now = Clock::now();
    times_[static_cast<size_t>(ended)] = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
  }

 private:
  using Clock = std::chrono::steady_clock;
  FramePhaseTimes& times_;
  Clock::time_point last_;
};

}  // namespace

template <class Fn>
void World::ForEachStartedComponent(uint32_t callback, Fn&& fn) {
  const std::vector<ComponentId>& callers = callers_[static_cast<size_t>(std::countr_zero(callback))];
  // Walk a snapshot of the count: components created meanwhile start next frame.
  const size_t count = callers.size();
  for (size_t i = 0; i < count; ++i) {
    if (componentSlots_[callers[i].index].dormant & callback) continue;
    Component* component = Resolve(callers[i]);
    if (!component || !component->started_) continue;
    if (component->destroyPending_ || !component->enabled_ || !component->object().activeInHierarchy()) continue;
    fn(*component);
  }
}

void World::RunFrame(float unscaledDt) {
  time_.unscaledDeltaTime = unscaledDt;
  time_.deltaTime = std::min(unscaledDt, time_.maximumDeltaTime) * time_.timeScale;
  time_.unscaledTime += unscaledDt;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  PhaseClock clock(phases_);
  // 1. Input: systems read the devices before anything reacts to them.
  for (System* system : systems_) system->BeginFrame(*this);
  clock.Mark(FramePhase::Input);
  // 2. Fixed steps: FixedUpdate, then physics with its trigger callbacks.
  RunFixedSteps();
  clock.Mark(FramePhase::Physics);
  // 3. Components that have not started yet start before their first Update.
  RunPendingStarts();
  // 4. Update.
  ForEachStartedComponent(kCallUpdate, [](Component& c) { GuardedCall(c, "Update", [&] { c.Update(); }); });
  // 5. Delayed calls and routines see the state Update left.
  delayedCalls_.RunDue(*this, time_.time);
  routines_.Resume(*this);
  clock.Mark(FramePhase::Update);
  // 6. LateUpdate: followers and cameras track what moved.
  ForEachStartedComponent(kCallLateUpdate, [](Component& c) { GuardedCall(c, "LateUpdate", [&] { c.LateUpdate(); }); });
  clock.Mark(FramePhase::LateUpdate);
  // 7. Render the frame as it stands.
  for (System* system : systems_) system->Render(*this);
  clock.Mark(FramePhase::Render);
  // 8. Objects destroyed this frame go now, so nothing above saw half a tree.
  FlushDestroyed();
  // 9. Scene loads requested this frame replace or add scenes; their objects start next frame.
  scenes_.ProcessRequests();
  FlushDestroyed();
  CompactOrder();
  clock.Mark(FramePhase::Cleanup);
  // 10. Frame end: the store commits what changed this frame.
  for (System* system : systems_) system->EndFrame(*this);
  clock.Mark(FramePhase::EndFrame);
}

void World::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  if (step <= 0.0) return;
  constexpr double kEpsilon = 1e-7;  // 0.02 s steps must not drift out of a 0.04 s frame
  time_.inFixedStep = true;
  while (fixedAccumulator_ + kEpsilon >= step) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    ForEachStartedComponent(kCallFixedUpdate,
                            [](Component& c) { GuardedCall(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
    for (System* system : systems_) system->FixedStep(*this, time_.fixedDeltaTime);
  }
  time_.inFixedStep = false;
}

void World::RunPendingStarts() {
  // Components enabled during these Starts are queued meanwhile and start next frame.
  const std::vector<ComponentId> pending = std::exchange(pendingStart_, {});
  for (ComponentId id : pending) {
    Component* component = Resolve(id);
    if (!component || component->started_ || !component->isActiveAndEnabled()) continue;
    component->started_ = true;
    GuardedCall(*component, "Start", [&] { component->Start(); });
  }
}

}  // namespace engine
