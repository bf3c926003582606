/*
 * Spawn does the work for both entry points. It settles everything that can fail first, from the
 * arguments to the box and the number of grid points, and only then clears the target. After that
 * it makes one piece per point, row by row along z for each x, and hands it to the target.
 */
#include "game/cleaning/dirt_prefab_grid_spawner.h"

#include <algorithm>
#include <cmath>

namespace washday {
namespace {

// The walk from min up in steps of distance while at or below max: the min edge always
// counts, the max edge when a step lands on it.
std::vector<float> Walk(float min, float max, float distance) {
  // Needs a distance above 0, or the loop would not end; Spawn checks that. From 0 to 1 in steps
  // of 0.4 the points are 0, 0.4 and 0.8.
  std::vector<float> points;
  for (float at = min; at <= max; at += distance) points.push_back(at);
  return points;
}

bool TooManyPoints(const engine::Bounds& box, float distance) {
  // Counted in double, so a tiny distance gives a huge product instead of overflowing an int. A
  // box of 10 by 4 with distance 0.5 has 21 * 9 = 189 points.
  const double across = std::floor((box.max.x - box.min.x) / distance) + 1.0;
  const double deep = std::floor((box.max.z - box.min.z) / distance) + 1.0;
  return across * deep > DirtSpawnTarget::kMostPieces;
}

engine::Object& MakePiece(const engine::PrefabRef& prefab, const glm::vec3& at, float scale, engine::Random& random) {
  engine::Object& piece = prefab.Instantiate();
  // The template's own x and z tilt is kept; only the turn around y is random.
  const glm::vec3 own = piece.transform().localEulerAngles();
  piece.transform().SetPosition(at);
  piece.transform().SetEulerAngles({own.x, random.Range(0.0f, 360.0f), own.z});
  piece.transform().SetLocalScale(piece.transform().localScale() * scale);
  return piece;
}

}  // namespace

int DirtPrefabGridSpawner::SpawnPrefabs(engine::Object* targetObject, const std::vector<engine::PrefabRef>& prefabs,
                                        float distance, float scale) {
  engine::Random random;
  return static_cast<int>(
      Spawn(targetObject, prefabs, distance, scale, random, DirtSpawnTarget::Removal::EndOfFrame).size());
}

std::vector<SpawnedPiece> DirtPrefabGridSpawner::Spawn(engine::Object* targetObject,
                                                       const std::vector<engine::PrefabRef>& prefabs, float distance,
                                                       float scale, engine::Random& random,
                                                       DirtSpawnTarget::Removal removal) {
  const bool anyMissing = std::any_of(prefabs.begin(), prefabs.end(), [](const auto& prefab) { return !prefab; });
  // Written as a negated comparison so that a NaN distance is refused too.
  if (!targetObject || prefabs.empty() || anyMissing || !(distance > 0.0f)) {
    DirtSpawnTarget::Refuse();
    return {};
  }
  const std::optional<engine::Bounds> box = DirtSpawnTarget::RendererBox(*targetObject);
  // A box with min above max counts as empty: the old children stay and nothing is made.
  if (!box || box->min.x > box->max.x) return {};
  if (TooManyPoints(*box, distance)) {
    DirtSpawnTarget::Refuse();
    return {};
  }
  // Has to come before the first Adopt, or the new pieces would be removed with the old ones.
  DirtSpawnTarget::RemoveChildren(*targetObject, removal);
  std::vector<SpawnedPiece> pieces;
  for (float x : Walk(box->min.x, box->max.x, distance)) {
    for (float z : Walk(box->min.z, box->max.z, distance)) {
      const glm::vec3 at{x, box->center().y, z};
      // The template is drawn before the turn in MakePiece; swapping the two changes the grid a
      // given random source yields.
      const auto& prefab = prefabs[static_cast<size_t>(random.Range(0, static_cast<int>(prefabs.size())))];
      engine::Object& piece = MakePiece(prefab, at, scale, random);
      DirtSpawnTarget::Adopt(piece, *targetObject);
      pieces.push_back({&piece, prefab.name});
    }
  }
  return pieces;
}

}  // namespace washday
