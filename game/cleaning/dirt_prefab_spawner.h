#pragma once
// Scatters copies of one dirt template at random inside a target's volume: its
// sphere collider, its capsule collider, or else the box around its renderer,
// where the pieces stack one height step apart. The pieces replace the target's
// children. An authoring operation: the game never calls it.
#include <vector>

#include "engine/core/object.h"
#include "engine/data/prefabs.h"
#include "engine/platform/random.h"
#include "game/cleaning/dirt_spawn_target.h"

namespace washday {

class DirtPrefabSpawner {
 public:
  // Warns and leaves the target as it was for no target, no template, a count below 1 or
  // above DirtSpawnTarget::kMostPieces, and a target without renderer.
  static void SpawnPrefabs(engine::Object* targetObject, const engine::PrefabRef& prefab, int count, float height);
  // The same with a chosen random source and removal; returns the new pieces and their templates.
  static std::vector<SpawnedPiece> Spawn(engine::Object* targetObject, const engine::PrefabRef& prefab, int count,
                                         float height, engine::Random& random, DirtSpawnTarget::Removal removal);
};

}  // namespace washday
