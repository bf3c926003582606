/*
 * Keeps waiting calls in entries_; RunDue moves the due ones to running_ and calls them from
 * there. Cancelling only marks entries, in both lists, so a callback can cancel a later call of
 * the same pass without shifting the list being walked. Owners are held by id and resolved just
 * before each call, so a call whose component is gone is skipped.
 */
#include "engine/core/delayed_calls.h"

#include <algorithm>
#include <cstring>

#include "engine/core/component.h"
#include "engine/core/guarded_call.h"
#include "engine/core/world.h"

namespace engine {

void DelayedCalls::Schedule(ComponentId owner, std::string key, double due, Call call, const void* method,
                            size_t methodSize) {
  Entry entry;
  entry.owner = owner;
  entry.key = std::move(key);
  entry.due = due;
  entry.sequence = nextSequence_++;
  entry.call = call;
  // The caller's member pointer is a local that is gone when the call runs, so its bytes are kept
  // here.
  std::memcpy(entry.method, method, std::min(methodSize, sizeof(entry.method)));
  entries_.push_back(std::move(entry));
}

void DelayedCalls::Cancel(ComponentId owner, const std::string& key) {
  for (auto* list : {&entries_, &running_}) {
    for (Entry& entry : *list) {
      if (entry.owner == owner && entry.key == key) entry.cancelled = true;
    }
  }
}

void DelayedCalls::CancelAll(ComponentId owner) {
  for (auto* list : {&entries_, &running_}) {
    for (Entry& entry : *list) {
      if (entry.owner == owner) entry.cancelled = true;
    }
  }
}

// Looks only at entries_: a call already taken into the current pass no longer counts as pending.
bool DelayedCalls::IsPending(ComponentId owner, const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& entry) { return !entry.cancelled && entry.owner == owner && entry.key == key; });
}

void DelayedCalls::RunDue(World& world, double now) {
  constexpr double kEpsilon = 1e-6;  // so 15 frames of 1/30 s reach a 0.5 s delay
  running_.clear();
  for (Entry& entry : entries_) {
    if (entry.cancelled || entry.due > now + kEpsilon) continue;
    running_.push_back(entry);
    // Marked after the copy was taken, so one erase below drops both moved and cancelled entries
    // while the copy stays live.
    entry.cancelled = true;
  }
  std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
  // Calls due at the same time run in the order they were scheduled.
  std::sort(running_.begin(), running_.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.sequence < b.sequence; });
  for (size_t i = 0; i < running_.size(); ++i) {
    if (running_[i].cancelled) continue;  // cancelled by an earlier call of this pass
    Component* owner = world.Resolve(running_[i].owner);
    if (!owner || owner->destroyPending()) continue;
    // The reference holds during the call because Schedule appends to entries_, not to running_.
    const Entry& entry = running_[i];
    GuardedCall(*owner, "delayed call", [&] { entry.call(*owner, entry.method); });
  }
  running_.clear();
}

}  // namespace engine
