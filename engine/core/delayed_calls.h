#pragma once
// Calls of component methods scheduled for a later time (Component::Invoke).
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Component;
class World;

class DelayedCalls {
 public:
  using Call = void (*)(Component&, const void*);

  void Schedule(ComponentId owner, std::string key, double due, Call call, const void* method, size_t methodSize);
  void Cancel(ComponentId owner, const std::string& key);
  void CancelAll(ComponentId owner);
  bool IsPending(ComponentId owner, const std::string& key) const;
  // Runs every call due by now, earliest first; calls scheduled meanwhile wait for the next frame.
  void RunDue(World& world, double now);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    ComponentId owner;
    std::string key;
    double due = 0.0;
    long sequence = 0;
    Call call = nullptr;
    unsigned char method[32] = {};
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
  std::vector<Entry> running_;  // the calls of the pass in progress, still cancellable
  long nextSequence_ = 0;
};

}  // namespace engine
