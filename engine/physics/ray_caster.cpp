/*
 * Casts rays in two phases: the broadphase yields the objects whose boxes a ray crosses, then Test
 * tries the exact shapes of the accepted colliders and sorts the hits by distance. A single cast
 * uses Bullet's own rayTest, while AllOf walks the box trees once for all its rays and feeds the
 * same Test. Directions must have unit length, as UnitRay makes them, because distances are taken
 * as fractions of maxDistance.
 */
#include "engine/physics/ray_caster.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btAabbUtil2.h>
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numeric>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/pose.h"

namespace engine {
namespace {

// Collision objects whose boxes the ray crosses.
struct RayCandidates : btBroadphaseRayCallback {
  btVector3 from;
  std::vector<btCollisionObject*> found;
  RayCandidates(const btVector3& rayFrom, const btVector3& to) : from(rayFrom) {
    btVector3 direction = (to - from).normalized();
    // A zero component gets a huge inverse instead of a division by zero. Direction (0, 0, -1)
    // gives a z inverse of -1 and signs 0, 0, 1; a sign picks the box corner that the ray meets
    // first on that axis.
    for (int i = 0; i < 3; ++i) m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
    m_signs[0] = m_rayDirectionInverse[0] < 0.0f;
    m_signs[1] = m_rayDirectionInverse[1] < 0.0f;
    m_signs[2] = m_rayDirectionInverse[2] < 0.0f;
    // The ray's length, so boxes beyond its end are rejected: from the origin to (0, 0, -50) it is
    // 50.
    m_lambda_max = direction.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// Walks a box tree for many rays at once as btDbvt::rayTestInternal walks it for one: the
// same box test per ray and node, children in the same order, so each ray finds the same
// candidates in the same order. The rays that reached a node are ids[begin, end).
void WalkTree(const btDbvtNode* node, std::vector<RayCandidates>& rays, std::vector<uint32_t>& ids, size_t begin) {
  // ids works as a stack shared by the whole recursion. With ids {0, 1, 2} and begin 0, if rays 0
  // and 2 cross this box it becomes {0, 1, 2, 0, 2}, and the children read their rays from index
  // 3.
  const size_t end = ids.size();
  const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
  for (size_t i = begin; i < end; ++i) {
    const uint32_t id = ids[i];
    const RayCandidates& ray = rays[id];
    btScalar tmin = 1.0f;
    if (btRayAabb2(ray.from, ray.m_rayDirectionInverse, ray.m_signs, bounds, tmin, 0.0f, ray.m_lambda_max))
      ids.push_back(id);
  }
  if (ids.size() > end && node->isinternal()) {
    // Bullet's loop pushes childs[0] and then childs[1] and pops the last, so childs[1] is visited
    // first.
    WalkTree(node->childs[1], rays, ids, end);
    WalkTree(node->childs[0], rays, ids, end);
  } else {
    // An internal node that no ray crosses also lands here, but its range is empty, so data is
    // read only from leaves.
    for (size_t i = end; i < ids.size(); ++i) rays[ids[i]].process(static_cast<const btBroadphaseProxy*>(node->data));
  }
  // Drops this node's survivors, so the sibling starts from the same range of rays.
  ids.resize(end);
}

// The nearest hit of one shape.
struct ShapeHit : btCollisionWorld::RayResultCallback {
  btVector3 normal{0, 0, 0};
  btTransform placement;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // The returned fraction becomes Bullet's new limit, so a later hit on the same shape counts
    // only if it is nearer.
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    normal = normalInWorldSpace ? result.m_hitNormalLocal : placement.getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }
};

}  // namespace

RayCaster::Filter QueryFilter(uint32_t layerMask, TriggerQuery triggers) {
  // The range check comes before the shift, which is undefined for 32 or more. A mask of 5 accepts
  // layers 0 and 2.
  return [layerMask, triggers](const ColliderEntry& entry) {
    const int layer = entry.collider->layer();
    const bool onLayer = layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
    return onLayer && (triggers == TriggerQuery::Collide || entry.role != ColliderRole::Trigger);
  };
}

std::optional<Ray> UnitRay(const Ray& ray) {
  const float length = glm::length(ray.direction);
  // Written as a negation so that a NaN length is refused too.
  if (!(length > 1e-8f) || !IsFinite(ray.origin) || !IsFinite(ray.direction)) return std::nullopt;
  return Ray{ray.origin, ray.direction / length};
}

RaycastHit HitOf(const RayContact& contact) {
  // The contact must hold an entry; the empty one that Nearest returns on a miss does not.
  return {Ref<Collider>(contact.entry->collider), contact.point, contact.normal, contact.distance};
}

RayContact RayCaster::Nearest(const Ray& ray, float maxDistance) const {
  std::vector<RayContact> hits = All(ray, maxDistance);
  return hits.empty() ? RayContact{} : hits.front();
}

std::vector<RayContact> RayCaster::All(const Ray& ray, float maxDistance) const {
  std::vector<RayContact> hits;
  All(ray, maxDistance, hits);
  return hits;
}

void RayCaster::All(const Ray& ray, float maxDistance, std::vector<RayContact>& hits) const {
  hits.clear();
  // The end point is computed from maxDistance, so an infinite reach is refused; the negated test
  // also catches NaN. The hits are already cleared by then.
  if (!(maxDistance > 0.0f) || !std::isfinite(maxDistance)) return;
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.GetPoint(maxDistance));
  RayCandidates candidates(from, to);
  scene_.world().getBroadphase()->rayTest(from, to, candidates);
  Test(ray, maxDistance, candidates.found, hits);
}

void RayCaster::AllOf(const std::vector<Ray>& rays, float maxDistance,
                      std::vector<std::vector<RayContact>>& hits) const {
  // Done before the early return, so each ray has an empty list even when the reach is refused.
  hits.resize(rays.size());
  for (std::vector<RayContact>& ofRay : hits) ofRay.clear();
  if (rays.empty() || !(maxDistance > 0.0f) || !std::isfinite(maxDistance)) return;
  std::vector<RayCandidates> candidates;
  candidates.reserve(rays.size());
  for (const Ray& ray : rays) candidates.emplace_back(ToBullet(ray.origin), ToBullet(ray.GetPoint(maxDistance)));
  std::vector<uint32_t> ids(rays.size());
  std::iota(ids.begin(), ids.end(), 0u);
  // The scene's broadphase is always a box tree; its rayTest walks both of its sets in turn.
  const auto& broadphase = static_cast<const btDbvtBroadphase&>(*scene_.world().getBroadphase());
  for (const btDbvt& set : broadphase.m_sets) {
    // An empty set has no root. WalkTree restores ids before it returns, so the second set starts
    // with all the rays again.
    if (set.m_root) WalkTree(set.m_root, candidates, ids, 0);
  }
  for (size_t i = 0; i < rays.size(); ++i) Test(rays[i], maxDistance, candidates[i].found, hits[i]);
}

// The exact test of each candidate's shapes, the hits nearest first.
void RayCaster::Test(const Ray& ray, float maxDistance, const std::vector<btCollisionObject*>& candidates,
                     std::vector<RayContact>& hits) const {
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.GetPoint(maxDistance));
  const btTransform fromPlace(btQuaternion::getIdentity(), from);
  const btTransform toPlace(btQuaternion::getIdentity(), to);
  for (btCollisionObject* object : candidates) {
    // An object may stand for a body with several colliders, so each is tested with its own shape
    // and placement and gives its own hit.
    ForEachEntry(*object, [&](ColliderEntry& entry) {
      if (!entry.built.shape || !accepts_(entry)) return;
      ShapeHit hit;
      hit.placement = entry.worldTransform();
      btCollisionWorld::rayTestSingle(fromPlace, toPlace, object, entry.built.shape.get(), hit.placement, hit);
      if (!hit.hasHit()) return;
      // A fraction of 0.25 with a reach of 40 is a distance of 10.
      const float distance = hit.m_closestHitFraction * maxDistance;
      glm::vec3 normal = ToGlm(hit.normal.normalized());
      if (glm::dot(normal, ray.direction) > 0.0f) normal = -normal;  // face the ray's origin
      hits.push_back({&entry, ray.GetPoint(distance), normal, distance});
    });
  }
  // Candidates arrive in tree order, not by distance; the order of hits at equal distance is
  // unspecified.
  std::sort(hits.begin(), hits.end(), [](const RayContact& a, const RayContact& b) { return a.distance < b.distance; });
}

}  // namespace engine
