#pragma once
// Fills the area of a target's renderer box with a regular grid of dirt pieces,
// each a template picked at random from a list, at the height of the box's centre.
// The pieces replace the target's children. An authoring operation: the game never calls it.
#include <vector>

#include "engine/core/object.h"
#include "engine/data/prefabs.h"
#include "engine/platform/random.h"
#include "game/cleaning/dirt_spawn_target.h"

namespace washday {

class DirtPrefabGridSpawner {
 public:
  // The number of pieces made. Warns, makes none and leaves the target as it was for no
  // target, no or an empty list, a spacing that is not above 0, a grid of more than
  // DirtSpawnTarget::kMostPieces points, and a target without renderer.
  static int SpawnPrefabs(engine::Object* targetObject, const std::vector<engine::PrefabRef>& prefabs, float distance,
                          float scale);
  // The same with a chosen random source and removal; returns the new pieces and their templates.
  static std::vector<SpawnedPiece> Spawn(engine::Object* targetObject, const std::vector<engine::PrefabRef>& prefabs,
                                         float distance, float scale, engine::Random& random,
                                         DirtSpawnTarget::Removal removal);
};

}  // namespace washday
