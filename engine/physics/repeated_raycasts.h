#pragma once
// A fixed set of rays cast again and again, as for a map of the ground made every few
// seconds. Each ray keeps its last hits while nothing it could hit has been made,
// placed anew or removed since, and is cast again otherwise: a pass over thousands of
// rays then costs only the rays near what changed. Colliders of rigid bodies move
// without being placed, so a ray that hits one or passes near one is always cast
// again. The hits are those Physics::RaycastAll gives. A layer changed on a collider
// that stays where it is goes unseen until it is placed anew.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/physics/physics.h"
#include "engine/physics/ray_caster.h"

namespace engine {

struct ColliderEntry;

class RepeatedRaycasts {
 public:
  explicit RepeatedRaycasts(uint32_t layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Ignore)
      : accepts_(QueryFilter(layerMask, triggers)) {}

  // Looks over what changed in the physics since the last pass; call it before each pass.
  void BeginPass();
  // Every collider ray `index` hits within maxDistance, nearest first, valid until the next
  // call of All or CastAll. A different ray at an index is cast anew.
  std::span<const RaycastHit> All(size_t index, const Ray& ray, float maxDistance);
  // Casts anew, in one walk of the physics' box tree, each of a pass's rays (by index, all of
  // one reach) that would not keep its hits; All then answers each of them without a cast.
  // Call it right after BeginPass.
  void CastAll(const std::vector<Ray>& rays, float maxDistance);
  // Forgets every ray.
  void Clear();
  // How many rays this pass has cast anew so far.
  size_t castsThisPass() const { return casts_; }

 private:
  struct Kept {
    Ray ray;
    float maxDistance = -1.0f;
    uint32_t first = 0;  // its hits in the block
    uint32_t count = 0;
    bool moving = false;     // a hit collider belongs to a body
    uint64_t checkedIn = 0;  // the last pass that looked at it
    uint64_t settledIn = 0;  // the last pass CastAll settled it in: found holding or cast anew
  };
  // Every ray's hits, ray after ray, and the placement of each hit's collider when it was hit:
  // a pass reads them in order. A ray cast anew puts its hits at the end.
  struct Block {
    std::vector<RaycastHit> hits;
    std::vector<uint64_t> placements;
  };
  // A registered collider's placement as this pass found it, by its component's index.
  struct Placed {
    uint64_t placement = 0;
    uint64_t pass = 0;  // the pass that found it registered
    uint32_t generation = 0;
  };
  void NoteRegistered(const std::vector<ColliderEntry*>& entries);
  bool PlacedAsBefore(ComponentId id, uint64_t placement) const;
  bool Moved(ComponentId id) const;
  bool StillHolds(const Kept& kept) const;
  void Compact();
  void Cast(Kept& kept, const Ray& ray, float maxDistance);
  std::optional<RayCaster> Caster() const;
  void Keep(Kept& kept, const Ray& ray, float maxDistance, const std::vector<RayContact>& contacts);

  RayCaster::Filter accepts_;
  std::vector<RayContact> contacts_;  // of the ray cast last, its room kept for the next
  // The rays CastAll casts that have a direction, by index and with a unit one, and their contacts.
  std::vector<size_t> aimed_;
  std::vector<Ray> aimedRays_;
  std::vector<std::vector<RayContact>> batch_;
  std::vector<Kept> rays_;
  Block block_;
  size_t replaced_ = 0;  // hits in the block of rays cast anew since
  // Read for each kept hit: one look-up in a dense table instead of reaching each collider.
  std::vector<Placed> placed_;
  size_t registered_ = 0;  // colliders registered as the last pass began
  // The colliders of the last pass placed anew since. While none of that pass is gone and
  // these are few, a kept hit holds unless its collider is one of them: no look-up at all.
  std::vector<ComponentId> moved_;
  bool lookUpHits_ = true;
  // The boxes of what was placed since the last pass and of every body's collider, and their sum.
  std::vector<Bounds> changes_;
  Bounds changed_;
  uint64_t seenPlacements_ = 0;  // the newest placement the last pass knew of
  uint64_t pass_ = 0;
  size_t casts_ = 0;
};

}  // namespace engine
