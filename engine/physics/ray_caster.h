#pragma once
// Ray casts against the colliders of the physics scene, one hit per collider.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ray.h"
#include "engine/physics/physics.h"

class btCollisionObject;

namespace engine {

class PhysicsScene;
struct ColliderEntry;

struct RayContact {
  ColliderEntry* entry = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

class RayCaster {
 public:
  using Filter = std::function<bool(const ColliderEntry&)>;
  RayCaster(PhysicsScene& scene, Filter accepts) : scene_(scene), accepts_(std::move(accepts)) {}

  // The nearest collider the filter accepts within maxDistance, or an empty contact.
  RayContact Nearest(const Ray& ray, float maxDistance) const;
  // Every accepted collider the ray hits, nearest first.
  std::vector<RayContact> All(const Ray& ray, float maxDistance) const;
  // The same into `hits`, whose room is kept for the next ray.
  void All(const Ray& ray, float maxDistance, std::vector<RayContact>& hits) const;
  // The hits of many rays of one reach, hits[i] those All gives for rays[i]: one walk of the
  // broadphase's box tree finds the candidates of them all.
  void AllOf(const std::vector<Ray>& rays, float maxDistance, std::vector<std::vector<RayContact>>& hits) const;

 private:
  void Test(const Ray& ray, float maxDistance, const std::vector<btCollisionObject*>& candidates,
            std::vector<RayContact>& hits) const;

  PhysicsScene& scene_;
  Filter accepts_;
};

// The colliders a query sees: on a layer of the mask, triggers only when asked for.
RayCaster::Filter QueryFilter(uint32_t layerMask, TriggerQuery triggers);
// The ray with a unit direction, as the casts want it, or none when it has no direction.
std::optional<Ray> UnitRay(const Ray& ray);
RaycastHit HitOf(const RayContact& contact);

}  // namespace engine
