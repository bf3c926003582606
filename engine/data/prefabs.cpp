/*
 * Loads prefab templates through the asset cache and instantiates them in the current world. The
 * field codecs here check names while a file is being read, so a missing prefab or asset fails the
 * load instead of a later use.
 */
#include "engine/data/prefabs.h"

#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/data/scene_file.h"

namespace engine {
namespace {

std::string PrefabFile(const std::string& name) { return "prefabs/" + name + ".json"; }

}  // namespace

std::shared_ptr<const FileTemplate> LoadPrefab(const std::string& name) {
  // The cache key is the bare name; the file path is built only when the template has to be read.
  return AssetCache::Instance().Get<FileTemplate>(name, [](const std::string& prefab) {
    return std::make_shared<const FileTemplate>(ReadSceneFile(PrefabFile(prefab), true));
  });
}

bool PrefabExists(const std::string& name) { return AssetCache::Instance().Exists(PrefabFile(name)); }

Object& InstantiatePrefab(const std::string& name, Object* parent) {
  const auto prefab = LoadPrefab(name);
  // A prefab template has exactly one root, so front() is the whole instance.
  return *Instantiate(World::Current(), *prefab, parent).front();
}

Object& InstantiatePrefab(const std::string& name, const glm::vec3& position, const glm::quat& rotation,
                          Object* parent) {
  const auto prefab = LoadPrefab(name);
  const WorldPose pose{position, rotation};
  // The pose is in world space even below a parent, and replaces the root's position and rotation
  // but not its scale.
  return *Instantiate(World::Current(), *prefab, parent, &pose).front();
}

PrefabRef FieldCodec<PrefabRef>::Parse(const Json& j, const LoadLocation& where) {
  if (j.is_null()) return {};
  const std::string name = FieldCodec<std::string>::Parse(j, where);
  if (!name.empty() && !PrefabExists(name)) where.Fail("no prefab \"" + name + "\" (" + PrefabFile(name) + ")");
  return {name};
}

AssetRef FieldCodec<AssetRef>::Parse(const Json& j, const LoadLocation& where) {
  if (j.is_null()) return {};
  const std::string name = FieldCodec<std::string>::Parse(j, where);
  bool exists = false;
  // A LoadError from Exists is raised again through where, so that its message also names the
  // field.
  try {
    exists = name.empty() || AssetCache::Instance().Exists(name);
  } catch (const LoadError& e) {
    where.Fail(e.what());
  }
  if (!exists) where.Fail("no asset file \"" + name + "\"");
  return {name};
}

}  // namespace engine
