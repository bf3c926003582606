/*
 * Passes a single request flag between threads under a mutex, so several requests before one sleep
 * count as one.
 */
#include "engine/core/frame_wake.h"

#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

struct WakeSignal {
  std::mutex mutex;
  std::condition_variable changed;
  bool requested = false;
};

WakeSignal& Signal() {
  static WakeSignal signal;
  return signal;
}

}  // namespace

void FrameWake::Request() {
  WakeSignal& signal = Signal();
  {
    std::lock_guard lock(signal.mutex);
    signal.requested = true;
  }
  // Notified after the lock is released, so the sleeper need not wait for it.
  signal.changed.notify_all();
}

bool FrameWake::SleepAtMost(std::chrono::duration<double> duration) {
  WakeSignal& signal = Signal();
  std::unique_lock lock(signal.mutex);
  // The flag is tested before waiting, so an earlier request returns at once, and a spurious
  // wakeup does not end the sleep.
  const bool woken = signal.changed.wait_for(lock, duration, [&] { return signal.requested; });
  signal.requested = false;
  return woken;
}

}  // namespace engine
