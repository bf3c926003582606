#include "engine/physics/repeated_raycasts.h"

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/ray_caster.h"

namespace engine {
namespace {

// Beyond this many changes in one pass every ray is cast anew: testing each against them
// would cost as much.
constexpr size_t kMostChanges = 256;
// With more colliders placed anew than this, each kept hit is looked up rather than sought among them.
constexpr size_t kMostMoved = 8;
// A shape's box grows by this much, so a hit on the rim of its margin still falls inside.
constexpr float kSlack = 0.01f;

Bounds BoxOf(const ColliderEntry& entry) {
  btVector3 low, high;
  entry.built.shape->getAabb(entry.worldTransform(), low, high);
  return {ToGlm(low) - glm::vec3(kSlack), ToGlm(high) + glm::vec3(kSlack)};
}

bool SameRay(const Ray& a, float aReach, const Ray& b, float bReach) {
  return a.origin == b.origin && a.direction == b.direction && aReach == bReach;
}

}  // namespace

void RepeatedRaycasts::BeginPass() {
  ++pass_;
  casts_ = 0;
  if (replaced_ * 2 > block_.hits.size()) Compact();
  changed_ = Bounds::Empty();
  changes_.clear();
  if (!PhysicsSystem::HasCurrent()) return Clear();
  PhysicsScene& scene = PhysicsSystem::Current().scene();
  scene.RefreshNew();
  scene.world();  // colliders waiting to join the world join it now, as for any query
  NoteRegistered(scene.entries());
  for (const ColliderEntry* entry : scene.entries()) {
    const bool moving = entry->body != nullptr;
    if ((!moving && entry->placement <= seenPlacements_) || !entry->built.shape || !accepts_(*entry)) continue;
    if (changes_.size() == kMostChanges) return Clear();
    changes_.push_back(BoxOf(*entry));
    changed_.Encapsulate(changes_.back());
  }
  seenPlacements_ = ColliderEntry::LastPlacement();
}

std::span<const RaycastHit> RepeatedRaycasts::All(size_t index, const Ray& ray, float maxDistance) {
  if (index >= rays_.size()) rays_.resize(index + 1);
  Kept& kept = rays_[index];
  if (!SameRay(kept.ray, kept.maxDistance, ray, maxDistance) || (kept.settledIn != pass_ && !StillHolds(kept)))
    Cast(kept, ray, maxDistance);
  kept.checkedIn = pass_;
  return {block_.hits.data() + kept.first, kept.count};
}

void RepeatedRaycasts::Clear() {
  rays_.clear();
  block_ = {};
  replaced_ = 0;
  changes_.clear();
  changed_ = Bounds::Empty();
  seenPlacements_ = ColliderEntry::LastPlacement();
}

// Notes where every registered collider is placed as this pass begins, and which of the
// last pass's colliders are gone or placed anew since.
void RepeatedRaycasts::NoteRegistered(const std::vector<ColliderEntry*>& entries) {
  size_t stayed = 0;
  moved_.clear();
  for (const ColliderEntry* entry : entries) {
    const ComponentId id = entry->collider->id();
    if (id.index >= placed_.size()) placed_.resize(id.index + 1);
    Placed& placed = placed_[id.index];
    if (placed.pass + 1 == pass_ && placed.generation == id.generation) {
      ++stayed;
      if (placed.placement != entry->placement) moved_.push_back(id);
    }
    placed = {entry->placement, pass_, id.generation};
  }
  lookUpHits_ = stayed != registered_ || moved_.size() > kMostMoved;
  registered_ = entries.size();
}

// Whether the collider is registered as this pass began, still at the given placement.
bool RepeatedRaycasts::PlacedAsBefore(ComponentId id, uint64_t placement) const {
  if (id.index >= placed_.size()) return false;
  const Placed& placed = placed_[id.index];
  return placed.pass == pass_ && placed.generation == id.generation && placed.placement == placement;
}

bool RepeatedRaycasts::Moved(ComponentId id) const {
  return std::find(moved_.begin(), moved_.end(), id) != moved_.end();
}

// Kept hits hold when the ray was looked at in the last pass or this one, every collider it
// hit is still there as it was, and nothing placed since lies along it.
bool RepeatedRaycasts::StillHolds(const Kept& kept) const {
  if (kept.moving || (kept.checkedIn != pass_ && kept.checkedIn + 1 != pass_)) return false;
  for (size_t i = kept.first; i < kept.first + kept.count; ++i) {
    const ComponentId id = block_.hits[i].collider.id();
    if (lookUpHits_ ? !PlacedAsBefore(id, block_.placements[i]) : Moved(id)) return false;
  }
  const glm::vec3 from = kept.ray.origin;
  const glm::vec3 to = kept.ray.GetPoint(kept.maxDistance);
  if (!changed_.IntersectsSegment(from, to)) return true;
  for (const Bounds& box : changes_) {
    if (box.IntersectsSegment(from, to)) return false;
  }
  return true;
}

void RepeatedRaycasts::CastAll(const std::vector<Ray>& rays, float maxDistance) {
  if (rays.size() > rays_.size()) rays_.resize(rays.size());
  aimed_.clear();
  aimedRays_.clear();
  for (size_t i = 0; i < rays.size(); ++i) {
    Kept& kept = rays_[i];
    const bool holds = SameRay(kept.ray, kept.maxDistance, rays[i], maxDistance) && StillHolds(kept);
    kept.settledIn = pass_;
    if (holds) continue;
    const std::optional<Ray> unit = UnitRay(rays[i]);
    if (!unit) {
      Keep(kept, rays[i], maxDistance, {});  // no direction, no hits
      continue;
    }
    aimed_.push_back(i);
    aimedRays_.push_back(*unit);
  }
  if (const std::optional<RayCaster> caster = Caster()) caster->AllOf(aimedRays_, maxDistance, batch_);
  else batch_.assign(aimed_.size(), {});
  for (size_t k = 0; k < aimed_.size(); ++k) Keep(rays_[aimed_[k]], rays[aimed_[k]], maxDistance, batch_[k]);
}

void RepeatedRaycasts::Cast(Kept& kept, const Ray& ray, float maxDistance) {
  contacts_.clear();
  const std::optional<Ray> unit = UnitRay(ray);
  if (const std::optional<RayCaster> caster = unit ? Caster() : std::nullopt)
    caster->All(*unit, maxDistance, contacts_);
  Keep(kept, ray, maxDistance, contacts_);
}

// A caster over the current physics scene with its new colliders taken in; none without physics.
std::optional<RayCaster> RepeatedRaycasts::Caster() const {
  if (!PhysicsSystem::HasCurrent()) return std::nullopt;
  PhysicsScene& scene = PhysicsSystem::Current().scene();
  scene.RefreshNew();
  return RayCaster(scene, accepts_);
}

void RepeatedRaycasts::Keep(Kept& kept, const Ray& ray, float maxDistance, const std::vector<RayContact>& contacts) {
  ++casts_;
  replaced_ += kept.count;
  kept.ray = ray;
  kept.maxDistance = maxDistance;
  kept.first = static_cast<uint32_t>(block_.hits.size());
  kept.count = static_cast<uint32_t>(contacts.size());
  kept.moving = false;
  for (const RayContact& contact : contacts) {
    block_.hits.push_back(HitOf(contact));
    block_.placements.push_back(contact.entry->placement);
    kept.moving = kept.moving || contact.entry->body;
  }
}

// Lays every ray's hits out again in the order of the rays, leaving out those replaced.
void RepeatedRaycasts::Compact() {
  Block block;
  block.hits.reserve(block_.hits.size() - replaced_);
  block.placements.reserve(block.hits.capacity());
  for (Kept& kept : rays_) {
    const auto from = static_cast<std::ptrdiff_t>(kept.first);
    const auto to = from + static_cast<std::ptrdiff_t>(kept.count);
    kept.first = static_cast<uint32_t>(block.hits.size());
    block.hits.insert(block.hits.end(), block_.hits.begin() + from, block_.hits.begin() + to);
    block.placements.insert(block.placements.end(), block_.placements.begin() + from, block_.placements.begin() + to);
  }
  block_ = std::move(block);
  replaced_ = 0;
}

}  // namespace engine
