/*
 * Keeps unfinished routines with their owners and steps each live one once per Resume. While a
 * pass runs, Stop and StopAll only mark entries; erasing waits for its end so that indexes stay
 * put.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/core/world.h"

namespace engine {

int RoutineScheduler::Start(ComponentId owner, Routine routine) {
  const int id = nextId_++;
  routine.Step();
  // A routine that finishes in its first step is not stored, so its id matches no entry.
  if (!routine.done()) entries_.push_back({owner, id, std::move(routine), false});
  return id;
}

void RoutineScheduler::Stop(ComponentId owner, int routineId) {
  for (Entry& entry : entries_) {
    if (entry.owner == owner && entry.id == routineId) entry.stopped = true;
  }
  if (!resuming_) std::erase_if(entries_, [](const Entry& entry) { return entry.stopped; });
}

void RoutineScheduler::StopAll(ComponentId owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == owner) entry.stopped = true;
  }
  if (!resuming_) std::erase_if(entries_, [](const Entry& entry) { return entry.stopped; });
}

void RoutineScheduler::Resume(World& world) {
  resuming_ = true;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // Index access: a routine may start others, which appends and may reallocate.
    if (entries_[i].stopped) continue;
    if (!world.Resolve(entries_[i].owner)) {
      entries_[i].stopped = true;
      continue;
    }
    // Held in a local while it runs, since an append may move the entries. The entry itself stays,
    // so a Stop from inside the routine still marks it.
    Routine routine = std::move(entries_[i].routine);
    routine.Step();
    entries_[i].routine = std::move(routine);
    if (entries_[i].routine.done()) entries_[i].stopped = true;
  }
  resuming_ = false;
  std::erase_if(entries_, [](const Entry& entry) { return entry.stopped; });
}

}  // namespace engine
