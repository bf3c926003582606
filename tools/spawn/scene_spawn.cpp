/*
 * Works on a scene in two forms at once: the JSON that will be written back, and a live world
 * built from the same text in which the spawner runs. Run reads the file and hands the text to
 * Spawned, which finds the target in the JSON, builds the world, finds the same path there, runs
 * the spawner and turns its pieces into the target's new child list. Failures to parse, build,
 * find or spawn become SpawnError before anything is written.
 */
#include "tools/spawn/scene_spawn.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/data/load_error.h"
#include "engine/data/object_template.h"
#include "engine/data/scene_file.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/files.h"
#include "game/app/register_components.h"
#include "game/cleaning/dirt_prefab_grid_spawner.h"
#include "game/cleaning/dirt_prefab_spawner.h"
#include "game/cleaning/register_baker_components.h"
#include "tools/spawn/spawn_error.h"

namespace spawn {
namespace {

using Json = nlohmann::ordered_json;

// The world a spawn runs in: the physics system outlives the world, whose colliders leave it as it goes.
struct SpawnWorld {
  // Members are destroyed in reverse order of declaration, so physics must stay above world.
  engine::PhysicsSystem physics;
  engine::World world;
  SpawnWorld() { world.AddSystem(physics); }
};

// The scene-file object at a path of names; the target must be written out in the file,
// not come from a prefab, so that its children can be replaced.
Json& TargetIn(Json& scene, const std::string& path, const std::string& sceneName) {
  // The tests run in this order because operator[] on a missing key of a non-const object would
  // insert a null instead of failing.
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
    throw SpawnError(sceneName + " is not a scene file: it has no \"objects\" list");
  }
  Json* level = &scene["objects"];
  Json* found = nullptr;
  // Takes one name per round: "Props/Bench0" gives "Props" from 0 to 5, then "Bench0" from 6 to
  // 12, and start becomes 13, past the size of 12. The <= gives even an empty path one round, so
  // found is set whenever the loop ends normally.
  for (size_t start = 0; start <= path.size();) {
    const size_t slash = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, slash - start);
    found = nullptr;
    for (Json& object : *level) {
      // There is no break, so among siblings with the same name the last one is taken.
      if (object.value("name", "") == name) found = &object;
    }
    if (!found) throw SpawnError("no object \"" + path + "\" in " + sceneName);
    // Tested at each level, so a prefab instance higher up the path is refused as well as one at
    // its end.
    if (found->contains("prefab")) {
      throw SpawnError("\"" + path + "\" in " + sceneName +
                       " is or lies in a prefab instance, whose children its prefab gives");
    }
    // A missing list is added so that level has something to point at. If more names follow, the
    // search of the empty list throws, so on success only the target itself can have gained one.
    if (!found->contains("children")) (*found)["children"] = Json::array();
    level = &(*found)["children"];
    start = slash + 1;
  }
  return *found;
}

// Rounds to six decimals in double, so that 0.1f, which widens to about 0.10000000149, is written
// as 0.1.
Json Rounded(std::initializer_list<float> values) {
  Json array = Json::array();
  for (float value : values) array.push_back(std::round(static_cast<double>(value) * 1e6) / 1e6);
  return array;
}

// Records the pose relative to the piece's parent, which is what a child entry in the scene needs.
// The quaternion is written x, y, z, w, whereas glm's own constructor takes w first.
Json PieceJson(const washday::SpawnedPiece& piece) {
  const engine::Transform& pose = piece.object->transform();
  const glm::vec3 at = pose.localPosition();
  const glm::quat turn = pose.localRotation();
  const glm::vec3 scale = pose.localScale();
  return {{"prefab", piece.prefab},
          {"name", piece.object->name()},
          {"position", Rounded({at.x, at.y, at.z})},
          {"rotation", Rounded({turn.x, turn.y, turn.z, turn.w})},
          {"scale", Rounded({scale.x, scale.y, scale.z})}};
}

// Fills the world from the scene text. Component registration hangs on a static initialiser, so it
// happens on the first call only, however many scenes are built in one process.
void Build(engine::World& world, const std::string& text, const std::string& sceneName) {
  static const bool registered =
      (washday::RegisterAllComponents(), washday::RegisterBakerComponents(engine::ComponentRegistry::Instance()), true);
  (void)registered;
  try {
    engine::Instantiate(world, engine::ParseSceneText(text, sceneName, false));
  } catch (const engine::LoadError& error) {
    // Translated because the tool's main catches SpawnError alone.
    throw SpawnError(error.what());
  }
}

// The pieces of the request's spawner; the spawner's warning becomes the error when it makes none.
std::vector<washday::SpawnedPiece> RunSpawner(const SpawnRequest& request, engine::Object* target) {
  std::string warnings;
  // The listener holds a reference to the local warnings, so it has to be removed before this
  // function ends.
  const int listener = engine::Log::AddListener([&warnings](engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::Warning)
      warnings += std::string(warnings.empty() ? "" : "; ") + std::string(message);
  });
  engine::Random random(request.seed);
  std::vector<engine::PrefabRef> prefabs;
  for (const std::string& name : request.prefabs) prefabs.push_back({name});
  const auto removal = washday::DirtSpawnTarget::Removal::Now;
  std::vector<washday::SpawnedPiece> pieces;
  try {
    // A scatter uses just the first prefab and needs the list to be non-empty; FromArguments puts
    // exactly one there.
    pieces =
        request.kind == SpawnRequest::Kind::Scatter
            ? washday::DirtPrefabSpawner::Spawn(target, prefabs.front(), request.count, request.height, random, removal)
            : washday::DirtPrefabGridSpawner::Spawn(target, prefabs, request.distance, request.scale, random, removal);
  } catch (const engine::LoadError& error) {
    // The assignment to pieces did not happen, so the list is still empty and the check below
    // throws with this text in place of the collected warnings.
    warnings = error.what();  // a template that cannot be read
  }
  engine::Log::RemoveListener(listener);
  // Warnings alone do not fail a run: once there is at least one piece they are dropped here.
  if (pieces.empty()) throw SpawnError("nothing spawned on \"" + request.target + "\": " + warnings);
  return pieces;
}

}  // namespace

// Does everything except file access. The order matters: the JSON target is checked before any
// engine work, and the asset root is set before the world is built and the templates are used.
Json SceneSpawn::Spawned(const SpawnRequest& request, const std::string& sceneText, const std::string& sceneName) {
  Json scene;
  try {
    scene = Json::parse(sceneText);
  } catch (const Json::parse_error& error) {
    throw SpawnError(sceneName + " is not valid JSON: " + error.what());
  }
  // This reference points into scene, so scene must not be restructured until the new children are
  // assigned.
  Json& target = TargetIn(scene, request.target, sceneName);
  engine::AssetCache::Instance().SetRoot(request.assets);
  SpawnWorld spawn;
  Build(spawn.world, sceneText, sceneName);
  engine::Object* object = spawn.world.Find(request.target);
  if (!object) throw SpawnError("\"" + request.target + "\" in " + sceneName + " is not active");
  Json children = Json::array();
  // Pieces point at objects owned by the spawn world, so they are turned into JSON while it is
  // still alive.
  for (const washday::SpawnedPiece& piece : RunSpawner(request, object)) children.push_back(PieceJson(piece));
  target["children"] = std::move(children);
  return scene;
}

// Writes only after Spawned has returned a complete scene, so a throw before that point cannot
// touch the file. The whole document is laid out again with an indent of two. The closing lookup
// repeats a path that has already been resolved, and counts the children just written.
int SceneSpawn::Run(const SpawnRequest& request) {
  const std::optional<std::string> text = engine::ReadTextFile(request.scene);
  if (!text) throw SpawnError("cannot read " + request.scene.string());
  const std::string sceneName = request.scene.filename().string();
  Json scene = Spawned(request, *text, sceneName);
  const engine::WriteResult written = engine::WriteFileAtomic(request.scene, scene.dump(2) + "\n");
  if (!written) throw SpawnError(written.error);
  return static_cast<int>(TargetIn(scene, request.target, sceneName)["children"].size());
}

}  // namespace spawn
