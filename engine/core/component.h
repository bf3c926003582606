#pragma once
// The base of every behaviour attached to an object. The world calls the
// callbacks below in the frame order, for each component in creation order.
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
class Object;
class Transform;
class World;

// Which per-frame callbacks a component type overrides; the others are never called.
enum CallbackMask : uint32_t { kCallUpdate = 1, kCallLateUpdate = 2, kCallFixedUpdate = 4 };

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;
  ComponentId id() const { return id_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  // Enabling or disabling calls OnEnable or OnDisable while the object is active.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool destroyPending() const { return destroyPending_; }

  template <class T>
  T* GetComponent() const;

  // Calls method on this component after the given scaled seconds; cancelled with the component.
  template <class T>
  void Invoke(void (T::*method)(), float seconds);
  template <class T>
  void CancelInvoke(void (T::*method)());
  template <class T>
  bool IsInvoking(void (T::*method)()) const;
  void CancelInvoke();  // every pending call of this component

  // Starts a routine owned by this component: it runs at once up to its first wait, and
  // stops when the component is destroyed or its object is deactivated. Returns its id.
  int StartRoutine(Routine routine);
  void StopRoutine(int routineId);
  void StopAllRoutines();

  // Callbacks, in the order of a component's life.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class World;
  friend class Object;

  void ScheduleInvoke(const std::string& key, float seconds, void (*call)(Component&, const void*), const void* method,
                      size_t methodSize);
  void CancelInvokeKey(const std::string& key);
  bool IsInvokingKey(const std::string& key) const;
  template <class T>
  static std::string InvokeKey(void (T::*method)());

  Object* object_ = nullptr;
  ComponentId id_;
  uint32_t callbacks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
  bool started_ = false;
  bool destroyPending_ = false;
};

// The per-frame callbacks T overrides, found from the types of its member pointers.
template <class T>
constexpr uint32_t CallbackMaskOf() {
  uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kCallUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kCallLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kCallFixedUpdate;
  return mask;
}

template <class T>
std::string Component::InvokeKey(void (T::*method)()) {
  std::string key = typeid(T).name();
  key.push_back(':');
  key.append(reinterpret_cast<const char*>(&method), sizeof(method));
  return key;
}

template <class T>
void Component::Invoke(void (T::*method)(), float seconds) {
  static_assert(std::is_base_of_v<Component, T>);
  auto call = [](Component& self, const void* stored) {
    void (T::*m)();
    std::memcpy(&m, stored, sizeof(m));
    (static_cast<T&>(self).*m)();
  };
  ScheduleInvoke(InvokeKey(method), seconds, call, &method, sizeof(method));
}

template <class T>
void Component::CancelInvoke(void (T::*method)()) {
  CancelInvokeKey(InvokeKey(method));
}

template <class T>
bool Component::IsInvoking(void (T::*method)()) const {
  return IsInvokingKey(InvokeKey(method));
}

}  // namespace engine

// Object completes the component templates that need it.
#include "engine/core/object.h"
