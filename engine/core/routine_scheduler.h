#pragma once
// The routines of all components, resumed once a frame in the order they started.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class World;

class RoutineScheduler {
 public:
  // Runs the routine up to its first wait and keeps it if it is not done; returns its id.
  int Start(ComponentId owner, Routine routine);
  void Stop(ComponentId owner, int routineId);
  void StopAll(ComponentId owner);
  // Resumes every routine whose wait is over; routines started meanwhile wait for the next frame.
  void Resume(World& world);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    ComponentId owner;
    int id = 0;
    Routine routine;
    bool stopped = false;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
  bool resuming_ = false;
};

}  // namespace engine
