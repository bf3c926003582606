/*
 * Turns the JSON text of a scene or prefab into a FileTemplate, checking keys, component types and
 * values on the way. ParseObject walks the object tree: it starts from a copy of a prefab's root
 * if one is named, lays the object's own keys over it, then adds components and children. The
 * first problem throws a LoadError, so no partly read template is returned.
 */
#include "engine/data/scene_file.h"

#include <map>

#include "engine/data/asset_cache.h"
#include "engine/data/prefabs.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

// The keys an object may have; those read elsewhere (name, components, children, prefab) are Other.
enum class ObjectKey { Other, Active, Layer, Tag, Position, Rotation, Scale };
// Keys handled outside the switch are listed too, since a key missing from this table is rejected
// as unknown.
const std::map<std::string, ObjectKey, std::less<>> kObjectKeys = {
    {"name", ObjectKey::Other},  {"active", ObjectKey::Active},     {"layer", ObjectKey::Layer},
    {"tag", ObjectKey::Tag},     {"position", ObjectKey::Position}, {"rotation", ObjectKey::Rotation},
    {"scale", ObjectKey::Scale}, {"components", ObjectKey::Other},  {"children", ObjectKey::Other},
    {"prefab", ObjectKey::Other}};

// A single number scales all axes alike: 2 gives (2, 2, 2).
glm::vec3 ParseScale(const Json& j, const LoadLocation& where) {
  if (j.is_number()) return glm::vec3(j.get<float>());
  return FieldCodec<glm::vec3>::Parse(j, where);
}

// Takes where by value because it writes each key into it for error messages. Fields are appended,
// not replaced, so a value set on a prefab instance is applied after the prefab's own and wins.
void ParseComponentFields(const Json& entry, ComponentTemplate& component, LoadLocation where, int scopeUp) {
  for (const auto& [key, value] : entry.items()) {
    if (key == "type") continue;
    where.field = key;
    if (key == "enabled") {
      component.enabled = FieldCodec<bool>::Parse(value, where);
      continue;
    }
    auto field = component.type->fields.find(key);
    if (field == component.type->fields.end()) where.Fail("unknown field");
    // compile turns the JSON into an applier once; Instantiate then runs that applier for every
    // instance. scopeUp is stored beside it because only the file being read determines where its
    // paths resolve.
    component.fields.push_back({field->second.compile(value, where), scopeUp});
  }
}

void ParseComponents(const Json& list, ObjectTemplate& object, const LoadLocation& where, int scopeUp) {
  if (!list.is_array()) where.Fail("\"components\" must be an array");
  for (const Json& entry : list) {
    LoadLocation at = where;
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      at.Fail("each component needs a \"type\" string");
    }
    at.component = entry["type"].get<std::string>();
    const TypeInfo* type = ComponentRegistry::Instance().Find(at.component);
    if (!type) at.Fail("unknown component type");
    // A component a prefab instance already has takes the new values over its own.
    ComponentTemplate* target = nullptr;
    // Matching is by type alone, so a second entry of the same type, even in the same list, adds
    // to the first instead of making another component.
    for (ComponentTemplate& existing : object.components) {
      if (existing.type == type) target = &existing;
    }
    if (!target) target = &object.components.emplace_back(ComponentTemplate{type, true, {}});
    ParseComponentFields(entry, *target, at, scopeUp);
  }
}

ObjectTemplate ParseObject(const Json& j, const LoadLocation& parentWhere, const std::string& parentPath,
                           int instanceDepth);

// Returns an empty template for an ordinary object, or a copy of the prefab's root. It has to be a
// copy: the cached template is shared and the caller goes on to change this one.
ObjectTemplate StartFrom(const Json& j, LoadLocation& where) {
  if (!j.contains("prefab")) return {};
  where.field = "prefab";
  const PrefabRef prefab = FieldCodec<PrefabRef>::Parse(j["prefab"], where);
  where.field.clear();
  ObjectTemplate instance = LoadPrefab(prefab.name)->roots.front();
  instance.instanceRoot = true;
  return instance;
}

// instanceDepth counts the prefab instances this object is inside (itself included): the
// fields written here resolve their references that many instance roots up, in this file.
ObjectTemplate ParseObject(const Json& j, const LoadLocation& parentWhere, const std::string& parentPath,
                           int instanceDepth) {
  LoadLocation where = parentWhere;
  if (!j.is_object()) where.Fail("each object must be a JSON object");
  const std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
  where.object = parentPath.empty() ? name : parentPath + "/" + name;
  ObjectTemplate object = StartFrom(j, where);
  // An object of a scene has depth 0, so its paths resolve in the scene. On a prefab instance
  // placed there the depth is 1: a field written in the scene steps past the instance's root and
  // again reaches the scene, while fields from the prefab's own file keep their smaller count and
  // stay inside the instance.
  if (object.instanceRoot) ++instanceDepth;
  // An instance without a name of its own keeps the one of the prefab's root.
  if (!name.empty()) object.name = name;
  if (object.name.empty()) where.Fail("every object needs a \"name\"");
  // Only keys that are present change anything; the rest keep the prefab's values or the
  // ObjectTemplate defaults.
  for (const auto& [key, value] : j.items()) {
    where.field = key;
    const auto known = kObjectKeys.find(key);
    if (known == kObjectKeys.end()) where.Fail("unknown key");
    switch (known->second) {
      case ObjectKey::Other:
        break;
      case ObjectKey::Active:
        object.active = FieldCodec<bool>::Parse(value, where);
        break;
      case ObjectKey::Layer:
        object.layer = FieldCodec<int>::Parse(value, where);
        break;
      case ObjectKey::Tag:
        object.tag = FieldCodec<std::string>::Parse(value, where);
        break;
      case ObjectKey::Position:
        object.position = FieldCodec<glm::vec3>::Parse(value, where);
        break;
      case ObjectKey::Rotation:
        object.rotation = FieldCodec<glm::quat>::Parse(value, where);
        break;
      case ObjectKey::Scale:
        object.scale = ParseScale(value, where);
        break;
    }
  }
  where.field.clear();
  if (j.contains("components")) ParseComponents(j["components"], object, where, instanceDepth);
  if (j.contains("children")) {
    if (!j["children"].is_array()) where.Fail("\"children\" must be an array");
    // Children are added after those the prefab brought and are not matched by name, so a repeated
    // name makes a second object.
    for (const Json& child : j["children"])
      object.children.push_back(ParseObject(child, parentWhere, where.object, instanceDepth));
  }
  return object;
}

}  // namespace

FileTemplate ParseSceneText(const std::string& text, const std::string& fileName, bool prefab) {
  LoadLocation where{fileName, "", "", ""};
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::exception& e) {  // a syntax error, or a number out of range
    where.Fail(std::string("not valid JSON: ") + e.what());
  }
  FileTemplate file{fileName, prefab, {}};
  // A prefab file is itself the root object, while a scene keeps its roots in an "objects" array,
  // which may be empty.
  if (prefab) {
    file.roots.push_back(ParseObject(j, where, "", 0));
    return file;
  }
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
    where.Fail("a scene file is {\"objects\": [...]}");
  }
  for (const Json& object : j["objects"]) file.roots.push_back(ParseObject(object, where, "", 0));
  return file;
}

// Errors carry the asset name as given, not the path it resolves to.
FileTemplate ReadSceneFile(const std::string& assetName, bool prefab) {
  const auto text = ReadTextFile(AssetCache::Instance().PathOf(assetName));
  if (!text) throw LoadError(assetName + ": cannot read the file");
  return ParseSceneText(*text, assetName, prefab);
}

}  // namespace engine
