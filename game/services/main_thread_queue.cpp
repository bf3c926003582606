#include "game/services/main_thread_queue.h"

#include <algorithm>

#include "engine/core/frame_wake.h"

namespace washday::services {

void MainThreadQueue::Post(double delaySeconds, std::function<void()> call) {
  entries_.push_back({now_ + std::max(delaySeconds, 0.0), nextSequence_++, std::move(call)});
  // An answer due at once is delivered by the very next frame, not one paced frame later.
  if (delaySeconds <= 0.0) engine::FrameWake::Request();
}

void MainThreadQueue::Pump(double now) {
  now_ = now;
  std::vector<Entry> due;
  std::erase_if(entries_, [&](Entry& entry) {
    if (entry.due > now) return false;
    due.push_back(std::move(entry));
    return true;
  });
  std::sort(due.begin(), due.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.sequence < b.sequence; });
  for (Entry& entry : due) entry.call();
}

}  // namespace washday::services
