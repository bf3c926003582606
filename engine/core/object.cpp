/*
 * Answers hierarchy questions through the object's Transform, which holds the parent and child
 * links, so no second copy of them is kept here. Changes of the active flag and new components are
 * handed on to the World. The scene is read from the root object, so scene() climbs there first.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"

namespace engine {

Object::Object(World& world, ObjectId id, std::string name)
    : world_(world), id_(id), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

Object* Object::parent() const {
  Transform* parent = transform_.parent();
  return parent ? &parent->object() : nullptr;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
  transform_.SetParent(parent ? &parent->transform() : nullptr, worldPositionStays);
}

Object* Object::GetChild(size_t index) const {
  const auto& children = transform_.children();
  return index < children.size() ? &children[index]->object() : nullptr;
}

// Takes the first live child matching each part and never backs up: with two children named "A",
// "A/B" gives nullptr if only the second holds a B. An empty path gives this object.
Object* Object::FindChild(std::string_view path) const {
  const Object* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (Transform* child : current->transform_.children()) {
      if (child->object().name() == part && !child->object().destroyPending()) {
        next = &child->object();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(current);
}

SceneId Object::scene() const {
  const Object* root = this;
  while (root->parent()) root = root->parent();
  return root->scene_;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.UpdateActiveInHierarchy(*this);
}

Component& Object::AddComponent(std::unique_ptr<Component> component, uint32_t callbacks) {
  // Taken before the move empties the pointer; it stays valid because the component lives on the
  // heap, however components_ grows.
  Component& added = *component;
  added.object_ = this;
  added.callbacks_ = callbacks;
  added.destroyPending_ = destroyPending_;
  components_.push_back(std::move(component));
  world_.RegisterComponent(added);
  if (world_.batchDepth_ > 0) world_.pendingWake_.push_back(added.id_);
  else world_.Wake(added);
  return added;
}

}  // namespace engine
