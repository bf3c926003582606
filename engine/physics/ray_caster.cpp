#include "engine/physics/ray_caster.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/pose.h"

namespace engine {
namespace {

// Collision objects whose boxes the ray crosses.
struct RayCandidates : btBroadphaseRayCallback {
  std::vector<btCollisionObject*> found;
  RayCandidates(const btVector3& from, const btVector3& to) {
    btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
    m_signs[0] = m_rayDirectionInverse[0] < 0.0f;
    m_signs[1] = m_rayDirectionInverse[1] < 0.0f;
    m_signs[2] = m_rayDirectionInverse[2] < 0.0f;
    m_lambda_max = direction.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// The nearest hit of one shape.
struct ShapeHit : btCollisionWorld::RayResultCallback {
  btVector3 normal{0, 0, 0};
  btTransform placement;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    normal = normalInWorldSpace ? result.m_hitNormalLocal : placement.getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }
};

}  // namespace

RayCaster::Filter QueryFilter(uint32_t layerMask, TriggerQuery triggers) {
  return [layerMask, triggers](const ColliderEntry& entry) {
    const int layer = entry.collider->layer();
    const bool onLayer = layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
    return onLayer && (triggers == TriggerQuery::Collide || entry.role != ColliderRole::Trigger);
  };
}

std::optional<Ray> UnitRay(const Ray& ray) {
  const float length = glm::length(ray.direction);
  if (!(length > 1e-8f) || !IsFinite(ray.origin) || !IsFinite(ray.direction)) return std::nullopt;
  return Ray{ray.origin, ray.direction / length};
}

RaycastHit HitOf(const RayContact& contact) {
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
  if (!(maxDistance > 0.0f) || !std::isfinite(maxDistance)) return;
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.GetPoint(maxDistance));
  RayCandidates candidates(from, to);
  scene_.world().getBroadphase()->rayTest(from, to, candidates);
  const btTransform fromPlace(btQuaternion::getIdentity(), from);
  const btTransform toPlace(btQuaternion::getIdentity(), to);
  for (btCollisionObject* object : candidates.found) {
    ForEachEntry(*object, [&](ColliderEntry& entry) {
      if (!entry.built.shape || !accepts_(entry)) return;
      ShapeHit hit;
      hit.placement = entry.worldTransform();
      btCollisionWorld::rayTestSingle(fromPlace, toPlace, object, entry.built.shape.get(), hit.placement, hit);
      if (!hit.hasHit()) return;
      const float distance = hit.m_closestHitFraction * maxDistance;
      glm::vec3 normal = ToGlm(hit.normal.normalized());
      if (glm::dot(normal, ray.direction) > 0.0f) normal = -normal;  // face the ray's origin
      hits.push_back({&entry, ray.GetPoint(distance), normal, distance});
    });
  }
  std::sort(hits.begin(), hits.end(), [](const RayContact& a, const RayContact& b) { return a.distance < b.distance; });
}

}  // namespace engine
