/*
 * Does the world's bookkeeping for objects, components, roots and systems, and sends application
 * and trigger events. Objects and components sit in slots named by an index and a generation, so
 * an id may outlive its target and then resolves to null. Registering a component enters its id in
 * the creation order, the callback lists and the type index, and loops over such ids must resolve
 * each one. Transform::SetParent reports to OnParentChanged, which keeps the root list and active
 * state in line with the hierarchy.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/guarded_call.h"
#include "engine/core/log.h"

namespace engine {
namespace {

World* g_current = nullptr;

}  // namespace

World::World() : scenes_(*this) {
  assert(!g_current && "one world at a time");
  g_current = this;
}

World::~World() {
  // Tear down every scene so that OnDisable and OnDestroy run while the world still exists.
  for (Object* root : RootObjects()) {
    if (Resolve(root->id())) DestroyNow(*root);
  }
  // The world doesn't own its systems; one that outlives it must not call RemoveSystem on it
  // later.
  for (System* system : systems_) system->world_ = nullptr;
  // Cleared last, so that callbacks run by the teardown can still use Current().
  g_current = nullptr;
}

World& World::Current() {
  assert(g_current && "no world");
  return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- objects

Object& World::CreateObject(std::string name, Object* parent) {
  uint32_t index;
  if (!freeObjectSlots_.empty()) {
    index = freeObjectSlots_.back();
    freeObjectSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(objectSlots_.size());
    objectSlots_.push_back({});
  }
  ObjectSlot& slot = objectSlots_[index];
  // Ids of the slot's former object carry an older generation and stop resolving.
  slot.generation = NextGeneration(slot.generation);
  slot.object = std::make_unique<Object>(*this, ObjectId{index, slot.generation}, std::move(name));
  Object& object = *slot.object;
  ++liveObjects_;
  object.scene_ = scenes_.sceneForNewRoots();
  // Enters as a root even when a parent is given; SetParent then leads to OnParentChanged, which
  // takes it out again.
  AddRoot(object);
  if (parent) object.transform().SetParent(&parent->transform(), false);
  return object;
}

Object* World::Resolve(ObjectId id) const {
  if (!id || id.index >= objectSlots_.size()) return nullptr;
  const ObjectSlot& slot = objectSlots_[id.index];
  // An id {4, 7} yields null once slot 4 is at another generation, even though a live object sits
  // there.
  return slot.generation == id.generation ? slot.object.get() : nullptr;
}

void World::SetCallbacksDormant(const Component& component, uint32_t callbacks, bool dormant) {
  ComponentSlot& slot = componentSlots_[component.id().index];
  // A component that doesn't hold this slot must not change the bits of the one that does.
  if (slot.component != &component) return;
  const auto bits = static_cast<uint8_t>(callbacks);
  // Only the given bits change: 001 with 100 made dormant is 101, and waking 001 then leaves 100.
  slot.dormant = dormant ? slot.dormant | bits : slot.dormant & ~bits;
}

Component* World::Resolve(ComponentId id) const {
  if (!id || id.index >= componentSlots_.size()) return nullptr;
  const ComponentSlot& slot = componentSlots_[id.index];
  return slot.generation == id.generation ? slot.component : nullptr;
}

void World::RegisterComponent(Component& component) {
  uint32_t index;
  if (!freeComponentSlots_.empty()) {
    index = freeComponentSlots_.back();
    freeComponentSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(componentSlots_.size());
    componentSlots_.push_back({});
  }
  ComponentSlot& slot = componentSlots_[index];
  slot.generation = NextGeneration(slot.generation);
  slot.component = &component;
  // A reused slot must not pass its former component's dormant bits on to the new one.
  slot.dormant = 0;
  const ComponentId id{index, slot.generation};
  order_.push_back(id);
  // Bit i selects list i: callbacks_ of 5 (binary 101) enters the Update and FixedUpdate lists but
  // not LateUpdate.
  for (size_t i = 0; i < callers_.size(); ++i) {
    if (component.callbacks_ & (1u << i)) callers_[i].push_back(id);
  }
  component.id_ = id;
  // Needs id_ set, because the index stores it, and a fully constructed component, because typeid
  // and dynamic_cast must see its concrete type.
  types_.Add(component);
}

// Runs after the transform has its new parent; a null oldParent means the object was a root. A
// move from one parent to another leaves the root list alone and only refreshes the active state.
void World::OnParentChanged(Object& object, Object* oldParent) {
  const bool wasRoot = oldParent == nullptr;
  const bool isRoot = object.parent() == nullptr;
  if (wasRoot && !isRoot) RemoveRoot(object);
  if (!wasRoot && isRoot) {
    AddRoot(object);
    // A child set free stays in the scene of the parent it left.
    object.scene_ = oldParent->scene();
  }
  UpdateActiveInHierarchy(object);
}

void World::DontDestroyOnLoad(Object& object) {
  if (object.parent()) {
    Log::Warning("DontDestroyOnLoad only keeps root objects: \"" + object.name() + "\" has a parent");
    return;
  }
  object.scene_ = scenes_.keptScene();
}

void World::AddRoot(Object& object) {
  object.rootIndex_ = roots_.size();
  roots_.push_back(&object);
}

void World::RemoveRoot(Object& object) {
  // rootIndex_ finds the place without a search. The check ignores an object that isn't in the
  // list, whose index may be out of date.
  if (object.rootIndex_ >= roots_.size() || roots_[object.rootIndex_] != &object) return;
  roots_[object.rootIndex_] = nullptr;
  // A child made by CreateObject leaves the newest place: no gap then.
  if (object.rootIndex_ + 1 == roots_.size()) {
    roots_.pop_back();
    return;
  }
  // With 8 places, three gaps stay (6 < 8) and the fourth starts the compaction. Erasing keeps the
  // creation order but shifts places, so every rootIndex_ is written anew.
  if (++emptyRoots_ * 2 < roots_.size()) return;
  std::erase(roots_, nullptr);
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootIndex_ = i;
  emptyRoots_ = 0;
}

std::vector<Object*> World::RootObjects() const {
  std::vector<Object*> found;
  found.reserve(roots_.size() - emptyRoots_);
  for (Object* root : roots_) {
    if (root) found.push_back(root);
  }
  return found;
}

std::vector<Object*> World::RootObjects(SceneId scene) const {
  std::vector<Object*> found;
  for (Object* root : roots_) {
    if (root && root->scene_ == scene) found.push_back(root);
  }
  return found;
}

// ---------------------------------------------------------------- finding

std::vector<const Component*> World::LiveComponents() const {
  std::vector<const Component*> live;
  for (ComponentId id : order_) {
    if (const Component* component = Resolve(id)) live.push_back(component);
  }
  return live;
}

namespace {

// Searches depth first, an object before its children and siblings in order. An inactive object
// ends its branch, as nothing below it can be active.
Object* FindActiveByName(Object& object, std::string_view name) {
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  for (Transform* child : object.transform().children()) {
    if (Object* found = FindActiveByName(child->object(), name)) return found;
  }
  return nullptr;
}

}  // namespace

Object* World::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (Object* root : roots_) {
      if (!root || root->name() != rootName || !root->activeInHierarchy()) continue;
      // For "Level/Door/Handle" the root is "Level" and FindChild gets "Door/Handle". If that
      // fails, the loop goes on to other roots of the same name.
      Object* found = root->FindChild(nameOrPath.substr(slash + 1));
      if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
  }
  for (Object* root : roots_) {
    if (!root || root->destroyPending()) continue;
    if (Object* found = FindActiveByName(*root, nameOrPath)) return found;
  }
  return nullptr;
}

// ---------------------------------------------------------------- systems

void World::AddSystem(System& system) {
  // A system belongs to one world at a time, so it leaves the old one first. Adding it twice to
  // the same world keeps its first place in the call order.
  if (system.world_ && system.world_ != this) system.world_->RemoveSystem(system);
  if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
  system.world_ = this;
}

void World::RemoveSystem(System& system) {
  std::erase(systems_, &system);
  if (system.world_ == this) system.world_ = nullptr;
}

// ---------------------------------------------------------------- application events

void World::SendApplicationPause(bool paused) {
  // Walks by index with the count taken up front: a callback may add components, which can move
  // the storage of order_, and those newcomers aren't told.
  for (size_t i = 0, count = order_.size(); i < count; ++i) {
    Component* component = Resolve(order_[i]);
    if (component && component->awoken_ && !component->destroyPending_) {
      GuardedCall(*component, "OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
  }
  // Iterates systems_ directly, so a system must not add or remove systems from within this call.
  for (System* system : systems_) system->OnApplicationPause(*this, paused);
}

void World::SendApplicationQuit() {
  for (size_t i = 0, count = order_.size(); i < count; ++i) {
    Component* component = Resolve(order_[i]);
    if (component && component->awoken_ && !component->destroyPending_) {
      GuardedCall(*component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
    }
  }
  for (System* system : systems_) system->OnApplicationQuit(*this);
}

void World::SendTriggerEnter(Object& object, Collider& other) {
  // Copied now, because the object may be gone when the id is needed.
  const ObjectId id = object.id();
  // The size is read anew on each pass, so components added by a callback get the event too.
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    // Checked for each component, since an earlier callback may have deactivated the object; the
    // remaining ones are then passed over.
    if (component.awoken_ && !component.destroyPending_ && object.activeInHierarchy()) {
      GuardedCall(component, "OnTriggerEnter", [&] { component.OnTriggerEnter(other); });
    }
    // A callback may have freed the object, and the loop condition would read it next.
    if (!Resolve(id)) return;
  }
}

void World::SendTriggerExit(Object& object, Collider& other) {
  const ObjectId id = object.id();
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    // Unlike SendTriggerEnter this doesn't ask whether the object is active, so a deactivated
    // object still hears that the contact ended.
    if (component.awoken_ && !component.destroyPending_) {
      GuardedCall(component, "OnTriggerExit", [&] { component.OnTriggerExit(other); });
    }
    if (!Resolve(id)) return;
  }
}

}  // namespace engine
