#pragma once
// The runtime: owns every object and component, runs the frame in a fixed
// order and carries out destruction and scene loads at the frame's end.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delayed_calls.h"
#include "engine/core/frame_phases.h"
#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/core/type_index.h"

namespace engine {

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The world components run in; there is one at a time.
  static World& Current();
  static bool HasCurrent();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneManager& scenes() { return scenes_; }
  const SceneManager& scenes() const { return scenes_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  RoutineScheduler& routines() { return routines_; }

  // Objects. A new root joins the scene being loaded, else the active scene.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  Object* Resolve(ObjectId id) const;
  Component* Resolve(ComponentId id) const;
  // A component whose per-frame callbacks (CallbackMask bits) have nothing to do leaves
  // them until it wakes: the frame's walk passes it by without looking at it.
  void SetCallbacksDormant(const Component& component, uint32_t callbacks, bool dormant);
  // Marks for destruction at the end of this frame (with all children).
  void Destroy(Object& object);
  void Destroy(Component& component);
  // Destroys at once; for tools and scene unloading, never from inside a frame's callbacks.
  void DestroyNow(Object& object);
  void DestroySceneNow(SceneId scene);
  // Keeps a root object (and its children) alive across Single scene loads.
  void DontDestroyOnLoad(Object& object);

  // Finding. Only active objects are found; a name with '/' is a path from a root.
  Object* Find(std::string_view nameOrPath) const;
  std::vector<Object*> RootObjects() const;
  std::vector<Object*> RootObjects(SceneId scene) const;
  // Components of a type (or derived from it) in creation order, from an index kept
  // as components come and go rather than a walk over the objects.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // Counts the components of type T made and freed: what a caller found stays valid while it stays the same.
  template <class T>
  uint64_t ChangesOfType() const;
  size_t objectCount() const { return liveObjects_; }

  // Systems are called in the order they were added; the world does not own them.
  void AddSystem(System& system);
  void RemoveSystem(System& system);

  // Runs one frame that lasted unscaledDt seconds (see the frame order in world_frame.cpp).
  void RunFrame(float unscaledDt);
  // The wall time of each phase of the last frame.
  const FramePhaseTimes& lastFramePhases() const { return phases_; }
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  // Trigger callbacks go to every awake component of an active object, enabled or not.
  void SendTriggerEnter(Object& object, Collider& other);
  void SendTriggerExit(Object& object, Collider& other);

  // Components added inside a batch wake (Awake, OnEnable) together at its end, in
  // creation order, so that scene and prefab references are set before Awake runs.
  size_t BeginAwakeBatch();
  void EndAwakeBatch(size_t mark);

 private:
  friend class Object;
  friend class Component;
  friend class Transform;

  struct ObjectSlot {
    std::unique_ptr<Object> object;
    uint32_t generation = 0;
  };
  struct ComponentSlot {
    Component* component = nullptr;
    uint32_t generation = 0;
    uint8_t dormant = 0;  // the per-frame callbacks its component left for now (CallbackMask)
  };

  // Gives the component its id and indexes it by type.
  void RegisterComponent(Component& component);
  void Wake(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void OnActiveInHierarchyChanged(Object& object, bool wasActive);
  void OnParentChanged(Object& object, Object* oldParent);
  void AddRoot(Object& object);
  void RemoveRoot(Object& object);
  void UpdateActiveInHierarchy(Object& object);

  template <class T>
  TypeIndex::Members& MembersOf() const;
  template <class T>
  T* Found(ComponentId id, bool includeInactive) const;
  std::vector<const Component*> LiveComponents() const;

  template <class Fn>
  void ForEachStartedComponent(uint32_t callback, Fn&& fn);
  void RunFixedSteps();
  void RunPendingStarts();
  void FlushDestroyed();
  void DestroyObjectTree(Object& object);
  void DestroyComponentNow(Component& component);
  void FreeObject(Object& object);
  void FreeComponentSlot(ComponentId id);
  void CompactOrder();

  Time time_;
  SceneManager scenes_;
  DelayedCalls delayedCalls_;
  RoutineScheduler routines_;
  std::vector<System*> systems_;

  std::vector<ObjectSlot> objectSlots_;
  std::vector<uint32_t> freeObjectSlots_;
  std::vector<ComponentSlot> componentSlots_;
  std::vector<uint32_t> freeComponentSlots_;
  // Roots in creation order. A root that goes leaves an empty place, filled in by a
  // compaction once half are empty, so tearing down a scene of many roots stays linear.
  std::vector<Object*> roots_;
  size_t emptyRoots_ = 0;
  std::vector<ComponentId> order_;  // every component, in creation order
  // The components with an Update, a LateUpdate and a FixedUpdate, each in creation order.
  std::array<std::vector<ComponentId>, 3> callers_;
  mutable TypeIndex types_;  // searched types' components; searching adds a type
  size_t deadInOrder_ = 0;
  std::vector<ComponentId> pendingStart_;
  std::vector<ComponentId> pendingWake_;
  int batchDepth_ = 0;
  std::vector<ObjectId> destroyQueue_;
  std::vector<ComponentId> componentDestroyQueue_;
  size_t liveObjects_ = 0;
  double fixedAccumulator_ = 0.0;
  FramePhaseTimes phases_{};
  bool quitRequested_ = false;
};

template <class T>
TypeIndex::Members& World::MembersOf() const {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  const auto matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
  TypeIndex::Members& members = types_.Of(typeid(T), matches, [this] { return LiveComponents(); });
  TypeIndex::Compact(members, [this](ComponentId id) { return Resolve(id) != nullptr; });
  return members;
}

template <class T>
T* World::Found(ComponentId id, bool includeInactive) const {
  Component* component = Resolve(id);
  if (!component || component->destroyPending() || (!includeInactive && !component->object().activeInHierarchy())) {
    return nullptr;
  }
  return static_cast<T*>(component);
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (ComponentId id : MembersOf<T>().ids) {
    if (T* found = Found<T>(id, includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (ComponentId id : MembersOf<T>().ids) {
    if (T* component = Found<T>(id, includeInactive)) found.push_back(component);
  }
  return found;
}

template <class T>
uint64_t World::ChangesOfType() const {
  return MembersOf<T>().changes;
}

}  // namespace engine
