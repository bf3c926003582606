/*
 * Answers ray queries and the gravity question from the current physics system. A ray is first
 * brought to unit form, colliders registered lately are refreshed, and a caster filtered by layer
 * and trigger setting finds the contacts. Without a system or a usable ray, the queries report no
 * hits.
 */
#include "engine/physics/physics.h"

#include <glm/geometric.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/pose.h"
#include "engine/physics/ray_caster.h"

namespace engine {
namespace {

// The same value a new PhysicsScene starts with, so the answer agrees before and after a system
// exists.
const glm::vec3 kDefaultGravity(0.0f, -9.81f, 0.0f);

}  // namespace

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, uint32_t layerMask, TriggerQuery triggers) {
  const std::optional<Ray> unit = UnitRay(ray);
  if (!unit || !PhysicsSystem::HasCurrent()) return false;
  // Without this, a collider registered since the last step would be tested with the shape it had
  // on registering.
  PhysicsSystem::Current().scene().RefreshNew();
  const RayCaster caster(PhysicsSystem::Current().scene(), QueryFilter(layerMask, triggers));
  const RayContact contact = caster.Nearest(*unit, maxDistance);
  // On a miss the caller's hit is left as it was.
  if (!contact.entry) return false;
  hit = HitOf(contact);
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            TriggerQuery triggers) {
  std::vector<RaycastHit> hits;
  const std::optional<Ray> unit = UnitRay(ray);
  if (!unit || !PhysicsSystem::HasCurrent()) return hits;
  PhysicsSystem::Current().scene().RefreshNew();
  const RayCaster caster(PhysicsSystem::Current().scene(), QueryFilter(layerMask, triggers));
  for (const RayContact& contact : caster.All(*unit, maxDistance)) hits.push_back(HitOf(contact));
  return hits;
}

glm::vec3 Physics::gravity() {
  return PhysicsSystem::HasCurrent() ? PhysicsSystem::Current().gravity() : kDefaultGravity;
}

}  // namespace engine
