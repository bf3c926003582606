#pragma once
// Which colliders overlap which triggers, and the enter and leave callbacks
// when that changes. A pair is a trigger and another collider (possibly a
// trigger too); it enters once and leaves once.
#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/collider_entry.h"

namespace engine {

class Collider;
class PhysicsScene;
class World;

class TriggerTracker {
 public:
  explicit TriggerTracker(PhysicsScene& scene) : scene_(scene) {}

  // After a step: finds the pairs overlapping now and delivers their enters and leaves.
  void Update(World& world);
  // Leaves every pair of a collider that stops taking part (from its OnDisable).
  void Forget(const Collider& collider, World& world);

 private:
  // The trigger first; between two triggers, the one with the lower id.
  struct Pair {
    ComponentId first;
    ComponentId second;
    auto operator<=>(const Pair&) const = default;
  };

  std::vector<Pair> FindOverlaps();
  const std::vector<btCollisionObject*>& Candidates(ColliderEntry& trigger);
  void CollectOverlaps(ColliderEntry& trigger, std::vector<Pair>& found);
  // The colliders of a collision object that touch or overlap the trigger, by a contact test.
  std::vector<ColliderEntry*> Touching(ColliderEntry& trigger, btCollisionObject& candidate);
  static void Deliver(World& world, const Pair& pair, bool enter);

  PhysicsScene& scene_;
  // Pairs whose enter has been delivered and whose leave has not, sorted.
  std::vector<Pair> pairs_;
  std::vector<StillContact> spareContacts_;     // a buffer the triggers' still contacts take turns with
  std::vector<btCollisionObject*> candidates_;  // the trigger's candidates this step
};

}  // namespace engine
