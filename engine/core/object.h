#pragma once
// A named object in a scene: a transform, an active flag and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class World;

// Scenes are numbered as they load; 0 is no scene.
struct SceneId {
  uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const SceneId&) const = default;
};

class Object {
 public:
  Object(World& world, ObjectId id, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  World& world() const { return world_; }
  ObjectId id() const { return id_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Object* parent() const;
  // Re-parents (nullptr makes it a root of its scene).
  void SetParent(Object* parent, bool worldPositionStays = true);
  size_t childCount() const { return transform_.children().size(); }
  Object* GetChild(size_t index) const;
  // The descendant at a path of child names such as "Item0/Btn/play"; inactive ones included.
  Object* FindChild(std::string_view path) const;
  SceneId scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating wakes and enables components; deactivating disables them and stops their routines.
  void SetActive(bool active);
  bool destroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  // Adds a component made elsewhere (the scene loader), with its per-frame callbacks.
  Component& AddComponent(std::unique_ptr<Component> component, uint32_t callbacks);
  // Makes room for this many components more, for a loader that knows how many come.
  void ReserveComponents(size_t count) { components_.reserve(components_.size() + count); }
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  World& world_;
  ObjectId id_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  Transform transform_;
  SceneId scene_;         // meaningful on roots; children belong to their root's scene
  size_t rootIndex_ = 0;  // meaningful on roots: its place in the world's list of roots
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  return static_cast<T&>(AddComponent(std::move(component), CallbackMaskOf<T>()));
}

template <class T>
T* Object::GetComponent() const {
  for (auto& component : components_) {
    if (component->destroyPending_) continue;
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> found;
  for (auto& component : components_) {
    if (component->destroyPending_) continue;
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (T* typed : GetComponents<T>()) {
    out.push_back(typed);
    if (firstOnly) return;
  }
  for (Transform* child : transform_.children()) {
    child->object().CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* o = this; o; o = o->parent()) {
    if (T* typed = o->GetComponent<T>()) return typed;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
