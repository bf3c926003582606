// Waking, enabling, activation and destruction of components and objects.
#include <algorithm>

#include "engine/core/guarded_call.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// The mark is the queue length at this moment. With 3 ids already queued by an outer batch it is
// 3, so the matching EndAwakeBatch wakes and trims only entries from 3 on.
size_t World::BeginAwakeBatch() {
  ++batchDepth_;
  return pendingWake_.size();
}

// The depth drops before the loop, so once the outermost batch ends, an object activated by one of
// these wakes wakes its components at once. Their queued ids then do nothing, because Wake returns
// on awoken_.
void World::EndAwakeBatch(size_t mark) {
  --batchDepth_;
  // Wakes may add components (and nested batches); re-read the size every step.
  for (size_t i = mark; i < pendingWake_.size(); ++i) {
    if (Component* component = Resolve(pendingWake_[i])) Wake(*component);
  }
  pendingWake_.resize(mark);
}

// A component on an inactive object keeps awoken_ false, so its Awake waits until
// OnActiveInHierarchyChanged sees the object become active.
void World::Wake(Component& component) {
  if (component.awoken_ || component.destroyPending_ || !component.object().activeInHierarchy()) return;
  const ComponentId id = component.id();
  component.awoken_ = true;
  GuardedCall(component, "Awake", [&] { component.Awake(); });
  // Awake may have destroyed the component or deactivated its object, so both are checked again,
  // using an id copied while the component was surely alive.
  if (!Resolve(id)) return;
  if (component.enabled_ && component.object().activeInHierarchy()) Enable(component);
}

void World::Enable(Component& component) {
  if (component.enableCalled_ || component.destroyPending_) return;
  component.enableCalled_ = true;
  // A component switched off and on before its first frame is queued twice; RunPendingStarts skips
  // the second entry because started_ is set by then.
  if (!component.started_) pendingStart_.push_back(component.id());
  GuardedCall(component, "OnEnable", [&] { component.OnEnable(); });
}

// Pairs each OnDisable with an earlier OnEnable, so callers need not check first. Pending
// destruction is not tested: a dying component still gets its OnDisable.
void World::Disable(Component& component) {
  if (!component.enableCalled_) return;
  component.enableCalled_ = false;
  GuardedCall(component, "OnDisable", [&] { component.OnDisable(); });
}

// Reads the parent's stored flag, so parents must be updated before children. An unchanged result
// ends the walk here, as nothing below can differ: a child with activeSelf_ true under an inactive
// parent stays false.
void World::UpdateActiveInHierarchy(Object& object) {
  const bool wasActive = object.activeInHierarchy_;
  const Object* parent = object.parent();
  object.activeInHierarchy_ = object.activeSelf_ && (!parent || parent->activeInHierarchy_);
  if (wasActive != object.activeInHierarchy_) OnActiveInHierarchyChanged(object, wasActive);
}

void World::OnActiveInHierarchyChanged(Object& object, bool wasActive) {
  const ObjectId id = object.id();
  // Index loops: callbacks may add components or children.
  for (size_t i = 0; i < object.components_.size() && Resolve(id); ++i) {
    Component& component = *object.components_[i];
    if (wasActive) {
      Disable(component);
      // Disable leaves routines alone, so deactivating the object has to stop them here.
      routines_.StopAll(component.id());
    } else if (batchDepth_ == 0 || component.awoken_) {
      if (!component.awoken_) Wake(component);
      else if (component.enabled_) Enable(component);
    }
  }
  if (!Resolve(id)) return;
  // Copied because callbacks further down may change the child list during the loop.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) UpdateActiveInHierarchy(child->object());
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object& object) {
  // The whole subtree is marked at once but only its root is queued. Destroying a child after its
  // parent therefore returns here, while child first and then parent queues both, and the flush
  // frees them in that order.
  if (object.destroyPending_) return;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* current = stack.back();
    stack.pop_back();
    current->destroyPending_ = true;
    for (auto& component : current->components_) component->destroyPending_ = true;
    for (Transform* child : current->transform().children()) stack.push_back(&child->object());
  }
  destroyQueue_.push_back(object.id());
}

void World::Destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  componentDestroyQueue_.push_back(component.id());
}

void World::DestroyNow(Object& object) {
  if (!object.destroyPending_) Destroy(object);
  // The tree is freed right below, so its id need not wait for the flush. Ids of descendants
  // queued earlier may remain; they no longer resolve and are skipped.
  std::erase(destroyQueue_, object.id());
  DestroyObjectTree(object);
}

void World::DestroySceneNow(SceneId scene) {
  for (Object* root : RootObjects(scene)) {
    if (Resolve(root->id())) DestroyNow(*root);
  }
}

void World::FlushDestroyed() {
  // OnDestroy may destroy more; keep going until nothing is queued.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Taking the list leaves an empty one for callbacks to fill, which the outer loop picks up on
    // its next pass.
    const auto components = std::exchange(componentDestroyQueue_, {});
    for (ComponentId id : components) {
      if (Component* component = Resolve(id)) DestroyComponentNow(*component);
    }
    const auto objects = std::exchange(destroyQueue_, {});
    for (ObjectId id : objects) {
      if (Object* object = Resolve(id)) DestroyObjectTree(*object);
    }
  }
}

void World::DestroyComponentNow(Component& component) {
  Object& object = component.object();
  const ComponentId id = component.id();
  if (object.activeInHierarchy_) Disable(component);
  if (component.awoken_) GuardedCall(component, "OnDestroy", [&] { component.OnDestroy(); });
  if (!Resolve(id)) return;
  // The slot goes first because FreeComponentSlot still reads the component; the erase after it
  // ends the component's life.
  FreeComponentSlot(id);
  std::erase_if(object.components_, [&](const auto& owned) { return owned.get() == &component; });
}

void World::FreeComponentSlot(ComponentId id) {
  // Its pending calls and routines go with it; handles to it read empty from now on.
  delayedCalls_.CancelAll(id);
  routines_.StopAll(id);
  types_.Remove(*componentSlots_[id.index].component);
  componentSlots_[id.index].component = nullptr;
  // The index will be reused, and the new generation is what tells old ids from the next occupant.
  componentSlots_[id.index].generation = NextGeneration(componentSlots_[id.index].generation);
  freeComponentSlots_.push_back(id.index);
  // Counts the stale id left behind in order_ until CompactOrder removes it.
  ++deadInOrder_;
}

void World::DestroyObjectTree(Object& object) {
  std::vector<Object*> tree;  // pre-order: parents before children
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* current = stack.back();
    stack.pop_back();
    tree.push_back(current);
    const auto& children = current->transform().children();
    // Pushed in reverse so the first child is popped first: for children A and B the stack gets B,
    // then A, and A's subtree is listed before B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->object());
  }
  // Every OnDisable, then every OnDestroy, while the whole tree is still intact.
  for (Object* current : tree) {
    if (!current->activeInHierarchy_) continue;
    for (size_t i = 0; i < current->components_.size(); ++i) Disable(*current->components_[i]);
  }
  for (Object* current : tree) {
    for (size_t i = 0; i < current->components_.size(); ++i) {
      Component& component = *current->components_[i];
      if (component.awoken_) GuardedCall(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
  }
  if (object.parent()) {
    object.transform().Unlink();
  } else {
    RemoveRoot(object);
  }
  // Reverse pre-order frees children before their parents.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) FreeObject(**it);
}

void World::FreeObject(Object& object) {
  for (auto& component : object.components_) FreeComponentSlot(component->id());
  const ObjectId id = object.id();
  ObjectSlot& slot = objectSlots_[id.index];
  slot.generation = NextGeneration(slot.generation);
  freeObjectSlots_.push_back(id.index);
  --liveObjects_;
  auto owned = std::move(slot.object);  // destroyed last: children already freed
}

void World::CompactOrder() {
  // Sweeps at 256 dead entries or a quarter of the list: 100 dead of 1000 waits (400 < 1000), 60
  // of 200 sweeps (240 >= 200). RunFrame calls this outside the component loops, whose indices an
  // erase would shift.
  if (deadInOrder_ < 256 && deadInOrder_ * 4 < order_.size()) return;
  const auto gone = [this](ComponentId id) { return !Resolve(id); };
  std::erase_if(order_, gone);
  for (std::vector<ComponentId>& callers : callers_) std::erase_if(callers, gone);
  std::erase_if(pendingStart_, gone);
  deadInOrder_ = 0;
}

}  // namespace engine
