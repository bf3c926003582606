#include "engine/physics/trigger_tracker.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/core/world.h"
#include "engine/physics/clear_contact.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"

namespace engine {
namespace {

// The still objects (see StillEntryOf) whose boxes in the broadphase overlap the trigger's box.
struct StillBoxes : btBroadphaseAabbCallback {
  const btCollisionObject* self = nullptr;
  std::vector<btCollisionObject*>* found = nullptr;
  bool process(const btBroadphaseProxy* proxy) override;
};

// Whether an object's box in the broadphase overlaps a box, as the broadphase's own box test decides.
bool BoxOverlaps(const btCollisionObject& object, const btDbvtVolume& box) {
  return Intersect(static_cast<const btDbvtProxy*>(object.getBroadphaseHandle())->leaf->volume, box);
}

// The collider entry whose shape a contact touched: the nearest shape up the wrapper
// chain that carries one (a triangle's mesh, a compound's child).
ColliderEntry* EntryOf(const btCollisionObjectWrapper* wrapper) {
  for (; wrapper; wrapper = wrapper->m_parent) {
    if (void* entry = wrapper->getCollisionShape()->getUserPointer()) return static_cast<ColliderEntry*>(entry);
  }
  return nullptr;
}

// The colliders of the other object that touch or overlap the trigger.
struct TouchingParts : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* trigger = nullptr;
  std::vector<ColliderEntry*> parts;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > 0.0f) return 0.0f;
    ColliderEntry* other = EntryOf(a->getCollisionObject() == trigger ? b : a);
    if (other && std::find(parts.begin(), parts.end(), other) == parts.end()) parts.push_back(other);
    return 0.0f;
  }
};

// The entry of a collision object that only moves when the scene places it anew: a
// static collider's or a trigger's own object.
const ColliderEntry* StillEntryOf(const btCollisionObject& object) {
  if (object.getUserIndex() != static_cast<int>(ObjectKind::Collider)) return nullptr;
  const auto* entry = static_cast<const ColliderEntry*>(object.getUserPointer());
  return InBroadphaseOnly(entry->role) ? entry : nullptr;
}

bool StillBoxes::process(const btBroadphaseProxy* proxy) {
  auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
  if (object != self && StillEntryOf(*object)) found->push_back(object);
  return true;
}

// A trigger's contacts with still colliders, looked up in those of its last step and
// kept for the next; all of them are tested anew once the trigger has been placed anew.
class StillContacts {
 public:
  StillContacts(ColliderEntry& trigger, std::vector<StillContact>& spare) : trigger_(trigger), spare_(spare) {
    kept_.swap(spare_);
    kept_.clear();
    if (trigger_.stillAt != trigger_.placement) trigger_.stillContacts.clear();
  }
  StillContacts(const StillContacts&) = delete;
  StillContacts& operator=(const StillContacts&) = delete;
  ~StillContacts() {
    trigger_.stillContacts.swap(kept_);
    trigger_.stillAt = trigger_.placement;
    spare_.swap(kept_);
  }

  // Whether the trigger touches other, tested again only if either moved since.
  template <class Test>
  bool Touching(const ColliderEntry& other, const Test& test) {
    const StillContact* last = Last(other);
    const bool touching = last ? last->touching : test();
    kept_.push_back({&other, other.placement, touching});
    return touching;
  }

 private:
  // Candidates come from the box tree in much the same order each step: look where the last step had it first.
  const StillContact* Last(const ColliderEntry& other) const {
    const std::vector<StillContact>& last = trigger_.stillContacts;
    const auto same = [&](const StillContact& c) { return c.other == &other && c.otherPlacement == other.placement; };
    const size_t at = kept_.size();
    if (at < last.size() && same(last[at])) return &last[at];
    const auto found = std::find_if(last.begin(), last.end(), same);
    return found == last.end() ? nullptr : &*found;
  }

  ColliderEntry& trigger_;
  std::vector<StillContact>& spare_;
  std::vector<StillContact> kept_;
};

// Colliders that move as one never report each other: those of one object, and those of
// one body (the trigger's, looked up once for all its candidates).
bool Related(const Collider& trigger, const Rigidbody* triggerBody, const Collider& other) {
  if (&trigger.object() == &other.object()) return true;
  return triggerBody && triggerBody == other.attachedRigidbody();
}

}  // namespace

void TriggerTracker::Update(World& world) {
  const std::vector<Pair> now = FindOverlaps();
  if (now == pairs_) return;  // most steps: nothing entered or left
  std::vector<Pair> left;
  std::set_difference(pairs_.begin(), pairs_.end(), now.begin(), now.end(), std::back_inserter(left));
  std::vector<Pair> entered;
  std::set_difference(now.begin(), now.end(), pairs_.begin(), pairs_.end(), std::back_inserter(entered));
  std::erase_if(pairs_, [&](const Pair& pair) { return std::binary_search(left.begin(), left.end(), pair); });

  // Callbacks may disable colliders: a pair joins pairs_ only as its enter goes out,
  // so that Forget never sends a leave before the enter.
  for (const Pair& pair : left) Deliver(world, pair, false);
  for (const Pair& pair : entered) {
    auto* first = dynamic_cast<Collider*>(world.Resolve(pair.first));
    auto* second = dynamic_cast<Collider*>(world.Resolve(pair.second));
    if (!first || !second || !scene_.Find(*first) || !scene_.Find(*second)) continue;
    pairs_.insert(std::lower_bound(pairs_.begin(), pairs_.end(), pair), pair);
    Deliver(world, pair, true);
  }
}

void TriggerTracker::Forget(const Collider& collider, World& world) {
  const auto involved = [&](const Pair& pair) { return pair.first == collider.id() || pair.second == collider.id(); };
  std::vector<Pair> gone;
  std::copy_if(pairs_.begin(), pairs_.end(), std::back_inserter(gone), involved);
  std::erase_if(pairs_, involved);
  for (const Pair& pair : gone) Deliver(world, pair, false);
}

// Sorted, each pair once: a pair of two triggers is found from both.
std::vector<TriggerTracker::Pair> TriggerTracker::FindOverlaps() {
  std::vector<Pair> found;
  const std::vector<ColliderEntry*> triggers = scene_.triggers();
  for (ColliderEntry* trigger : triggers) {
    scene_.Refresh(*trigger);  // it may hang below a body that has just moved
    if (trigger->object) CollectOverlaps(*trigger, found);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// Every collision object whose box in the broadphase overlaps the trigger's box. The still ones
// come from the trigger's list, found anew only when a still object joined, left or moved: until
// then their boxes can only shrink (when the broadphase settles them), so each is checked again.
// The few objects the simulation moves are all looked at.
const std::vector<btCollisionObject*>& TriggerTracker::Candidates(ColliderEntry& trigger) {
  btCollisionWorld& world = scene_.world();
  const btBroadphaseProxy& self = *trigger.object->getBroadphaseHandle();
  if (trigger.candidatesAt != scene_.stillChanges()) {
    trigger.stillCandidates.clear();
    StillBoxes still;
    still.self = &*trigger.object;
    still.found = &trigger.stillCandidates;
    world.getBroadphase()->aabbTest(self.m_aabbMin, self.m_aabbMax, still);
    trigger.candidatesAt = scene_.stillChanges();
  }
  const btDbvtVolume box = btDbvtVolume::FromMM(self.m_aabbMin, self.m_aabbMax);
  candidates_.clear();
  for (btCollisionObject* object : trigger.stillCandidates) {
    if (BoxOverlaps(*object, box)) candidates_.push_back(object);
  }
  const btCollisionObjectArray& moving = world.getCollisionObjectArray();
  for (int i = 0; i < moving.size(); ++i) {
    if (BoxOverlaps(*moving[i], box)) candidates_.push_back(moving[i]);
  }
  return candidates_;
}

void TriggerTracker::CollectOverlaps(ColliderEntry& trigger, std::vector<Pair>& found) {
  const Rigidbody* body = trigger.collider->attachedRigidbody();
  const auto report = [&](const ColliderEntry& other) {
    if (Related(*trigger.collider, body, *other.collider)) return;
    const ComponentId a = trigger.collider->id();
    const ComponentId b = other.collider->id();
    const bool bothTriggers = other.collider->isTrigger();
    found.push_back(bothTriggers && b < a ? Pair{b, a} : Pair{a, b});
  };
  StillContacts still(trigger, spareContacts_);
  for (btCollisionObject* candidate : Candidates(trigger)) {
    if (const ColliderEntry* other = StillEntryOf(*candidate)) {
      if (still.Touching(*other, [&] { return !Touching(trigger, *candidate).empty(); })) report(*other);
      continue;
    }
    for (ColliderEntry* other : Touching(trigger, *candidate)) report(*other);
  }
}

std::vector<ColliderEntry*> TriggerTracker::Touching(ColliderEntry& trigger, btCollisionObject& candidate) {
  if (const std::optional<bool> touching = ClearContact(*trigger.object, candidate)) {
    auto* other = static_cast<ColliderEntry*>(candidate.getCollisionShape()->getUserPointer());
    if (*touching && other) return {other};
    return {};
  }
  TouchingParts touching;
  touching.trigger = &*trigger.object;
  scene_.world().contactPairTest(&*trigger.object, &candidate, touching);
  return std::move(touching.parts);
}

void TriggerTracker::Deliver(World& world, const Pair& pair, bool enter) {
  auto* first = dynamic_cast<Collider*>(world.Resolve(pair.first));
  auto* second = dynamic_cast<Collider*>(world.Resolve(pair.second));
  if (!first || !second) return;
  if (enter) world.SendTriggerEnter(first->object(), *second);
  else world.SendTriggerExit(first->object(), *second);
  // The first object's callbacks may have destroyed the second collider at once.
  first = dynamic_cast<Collider*>(world.Resolve(pair.first));
  second = dynamic_cast<Collider*>(world.Resolve(pair.second));
  if (!first || !second) return;
  if (enter) world.SendTriggerEnter(second->object(), *first);
  else world.SendTriggerExit(second->object(), *first);
}

}  // namespace engine
