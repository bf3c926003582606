/*
 * Forwards a component's requests to its object and world, with its id as the owner of delayed
 * calls and routines. object_ starts out null, so the component must be attached first; its
 * constructor is too early for these calls.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

World& Component::world() const { return object_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyPending_ && object_->activeInHierarchy(); }

// Before the component has awoken, or while its object is inactive, only the flag changes and the
// world is not told.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!awoken_ || !object_->activeInHierarchy()) return;
  if (enabled) world().Enable(*this);
  else world().Disable(*this);
}

// The delay becomes an absolute time on the world's clock: 0.5 s asked for at 10.0 is due at 10.5.
void Component::ScheduleInvoke(const std::string& key, float seconds, void (*call)(Component&, const void*),
                               const void* method, size_t methodSize) {
  world().delayedCalls().Schedule(id_, key, world().time().time + seconds, call, method, methodSize);
}

void Component::CancelInvokeKey(const std::string& key) { world().delayedCalls().Cancel(id_, key); }

bool Component::IsInvokingKey(const std::string& key) const { return world().delayedCalls().IsPending(id_, key); }

void Component::CancelInvoke() { world().delayedCalls().CancelAll(id_); }

int Component::StartRoutine(Routine routine) { return world().routines().Start(id_, std::move(routine)); }

void Component::StopRoutine(int routineId) { world().routines().Stop(id_, routineId); }

void Component::StopAllRoutines() { world().routines().StopAll(id_); }

}  // namespace engine
