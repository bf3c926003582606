#pragma once
// A scene or prefab file read and checked once, ready to be instantiated many times.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/component_registry.h"

namespace engine {

// A field value and where its references resolve: scopeUp counts prefab-instance roots
// from the object upward (0 = the nearest), and past the last one, the file itself.
struct ScopedField {
  FieldApplier apply;
  int scopeUp = 0;
};

struct ComponentTemplate {
  const TypeInfo* type = nullptr;
  bool enabled = true;
  std::vector<ScopedField> fields;  // in file order; later entries win
};

struct ObjectTemplate {
  std::string name;
  bool instanceRoot = false;  // the root of a prefab instance inside another file
  bool active = true;
  int layer = 0;
  std::string tag;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  std::vector<ComponentTemplate> components;
  std::vector<ObjectTemplate> children;
};

// A whole file: one root for a prefab, any number for a scene.
struct FileTemplate {
  std::string file;
  bool prefab = false;
  std::vector<ObjectTemplate> roots;
};

// A world-space pose given to the root of a new instance instead of the file's own.
struct WorldPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Creates the objects of a template below parent (or as roots), sets their fields and
// references, then wakes their components. Returns the new root objects.
std::vector<Object*> Instantiate(World& world, const FileTemplate& file, Object* parent = nullptr,
                                 const WorldPose* rootPose = nullptr);

}  // namespace engine
