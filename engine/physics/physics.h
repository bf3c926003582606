#pragma once
// Queries against the colliders of the current PhysicsSystem.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/ray.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

// Every layer: the default mask of the queries.
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// Whether queries see trigger colliders.
enum class TriggerQuery { Ignore, Collide };

class Physics {
 public:
  // The nearest collider on a layer of layerMask along the ray within maxDistance.
  // A ray that starts inside a collider does not hit that collider.
  static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, uint32_t layerMask = kAllLayers,
                      TriggerQuery triggers = TriggerQuery::Ignore);
  // Every collider the ray hits within maxDistance, nearest first, one hit each.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask = kAllLayers,
                                            TriggerQuery triggers = TriggerQuery::Ignore);
  // The current system's gravity, or the default when there is none.
  static glm::vec3 gravity();
};

}  // namespace engine
