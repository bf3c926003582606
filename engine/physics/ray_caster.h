#pragma once
// Ray casts against the colliders of the physics scene, one hit per collider.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ray.h"
#include "engine/physics/physics.h"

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

 private:
  PhysicsScene& scene_;
  Filter accepts_;
};

// The colliders a query sees: on a layer of the mask, triggers only when asked for.
RayCaster::Filter QueryFilter(uint32_t layerMask, TriggerQuery triggers);
// The ray with a unit direction, as the casts want it, or none when it has no direction.
std::optional<Ray> UnitRay(const Ray& ray);
RaycastHit HitOf(const RayContact& contact);

}  // namespace engine
