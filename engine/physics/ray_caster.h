#pragma once
// Ray casts against the colliders of the physics scene, one hit per collider.
#include <functional>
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

 private:
  PhysicsScene& scene_;
  Filter accepts_;
};

// The colliders a query sees: on a layer of the mask, triggers only when asked for.
RayCaster::Filter QueryFilter(uint32_t layerMask, TriggerQuery triggers);

}  // namespace engine
