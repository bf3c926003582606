#pragma once
// Prefabs by name ("Drop" is assets/prefabs/Drop.json), read once and then
// instantiated from their template.
#include <memory>
#include <string>

#include "engine/data/field_codec.h"
#include "engine/data/object_template.h"

namespace engine {

// The cached template of a prefab; throws LoadError when it cannot be read.
std::shared_ptr<const FileTemplate> LoadPrefab(const std::string& name);
bool PrefabExists(const std::string& name);

// Creates an instance of a prefab below parent (or as a root) at a local pose.
Object& InstantiatePrefab(const std::string& name, Object* parent = nullptr);
Object& InstantiatePrefab(const std::string& name, const glm::vec3& position, const glm::quat& rotation,
                          Object* parent = nullptr);

// A field naming a prefab; checked to exist when the scene is read.
struct PrefabRef {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
  Object& Instantiate(Object* parent = nullptr) const { return InstantiatePrefab(name, parent); }
  Object& Instantiate(const glm::vec3& position, const glm::quat& rotation, Object* parent = nullptr) const {
    return InstantiatePrefab(name, position, rotation, parent);
  }
};

template <>
struct FieldCodec<PrefabRef> : PlainCodec<PrefabRef> {
  static PrefabRef Parse(const Json& j, const LoadLocation& where);
};

// A field naming a file of the assets folder ("audio/wash.wav"); checked to exist when read.
struct AssetRef {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
};

template <>
struct FieldCodec<AssetRef> : PlainCodec<AssetRef> {
  static AssetRef Parse(const Json& j, const LoadLocation& where);
};

}  // namespace engine
