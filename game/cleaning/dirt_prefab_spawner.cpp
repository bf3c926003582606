/*
 * Spawn checks its input, takes the renderer box, clears the old children, then places, turns and
 * adopts one piece per count. PiecePosition chooses the volume for each piece by the collider it
 * finds on the target, so the collider decides the shape of the scatter and the box is only the
 * fallback.
 */
#include "game/cleaning/dirt_prefab_spawner.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"

namespace washday {
namespace {

// Draws points in the cube around the ball until one falls inside, which keeps the spread even.
// (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again, so the number of random draws per
// point varies.
glm::vec3 InsideUnitSphere(engine::Random& random) {
  while (true) {
    const glm::vec3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1.0f) return point;
  }
}

// A point in the capsule: a ball of its scaled radius, stretched along its axis over the straight part.
glm::vec3 InCapsule(const engine::CapsuleCollider& capsule, const glm::vec3& scale, engine::Random& random) {
  const float radius = capsule.radius() * std::max(std::abs(scale.x), std::abs(scale.z));
  // Half the length of the straight part: height 2 and radius 0.5 at scale 1 give (2 - 1) * 0.5 =
  // 0.5. A capsule shorter than its two caps gives 0, not a negative range.
  const float half = std::max(0.0f, (std::abs(scale.y) * capsule.height() - 2.0f * radius) * 0.5f);
  glm::vec3 offset = InsideUnitSphere(random) * radius;
  // The clamp keeps the axis index within the vector's three components.
  offset[std::clamp(capsule.direction(), 0, 2)] = random.Range(-half, half);
  return offset;
}

glm::vec3 PiecePosition(engine::Object& target, const engine::Bounds& box, int piece, float height,
                        engine::Random& random) {
  const glm::vec3 scale = target.transform().lossyScale();
  if (const auto* sphere = target.GetComponent<engine::SphereCollider>()) {
    // The largest scale by size counts, whatever its sign: radius 0.5 at scale (1, 2, -3) becomes
    // 1.5.
    const float radius = sphere->radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return target.transform().position() + InsideUnitSphere(random) * radius;
  }
  if (const auto* capsule = target.GetComponent<engine::CapsuleCollider>()) {
    return target.transform().position() + InCapsule(*capsule, scale, random);
  }
  // No collider: anywhere over the box, stacked from world zero up.
  return {random.Range(box.min.x, box.max.x), static_cast<float>(piece) * height, random.Range(box.min.z, box.max.z)};
}

}  // namespace

void DirtPrefabSpawner::SpawnPrefabs(engine::Object* targetObject, const engine::PrefabRef& prefab, int count,
                                     float height) {
  engine::Random random;
  Spawn(targetObject, prefab, count, height, random, DirtSpawnTarget::Removal::EndOfFrame);
}

std::vector<SpawnedPiece> DirtPrefabSpawner::Spawn(engine::Object* targetObject, const engine::PrefabRef& prefab,
                                                   int count, float height, engine::Random& random,
                                                   DirtSpawnTarget::Removal removal) {
  if (!targetObject || !prefab || count <= 0 || count > DirtSpawnTarget::kMostPieces) {
    DirtSpawnTarget::Refuse();
    return {};
  }
  // A renderer is required even when a collider supplies the positions. This runs before the
  // removal, so a target without one keeps its children.
  const std::optional<engine::Bounds> box = DirtSpawnTarget::RendererBox(*targetObject);
  if (!box) return {};
  DirtSpawnTarget::RemoveChildren(*targetObject, removal);
  std::vector<SpawnedPiece> pieces;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 position = PiecePosition(*targetObject, *box, i, height, random);
    // The template's own angles are not read here, unlike in the grid spawner: the tilt is fixed
    // and only the turn around y varies.
    const glm::quat rotation = engine::QuatFromEulerDegrees({-90.0f, random.Range(0.0f, 360.0f), 0.0f});
    engine::Object& piece = prefab.Instantiate(position, rotation);
    DirtSpawnTarget::Adopt(piece, *targetObject);
    pieces.push_back({&piece, prefab.name});
  }
  return pieces;
}

}  // namespace washday
