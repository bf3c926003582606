#pragma once
// Weak references to objects and components: they read as empty once the
// target is destroyed, so a component never holds a dangling pointer.
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace engine {

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Object* object) : id_(object ? object->id() : ObjectId{}) {}  // NOLINT: implicit by design
  ObjectRef(Object& object) : id_(object.id()) {}                         // NOLINT

  Object* get() const { return World::Current().Resolve(id_); }
  Object* operator->() const { return get(); }
  Object& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  bool operator==(const ObjectRef& other) const { return id_ == other.id_; }

 private:
  ObjectId id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component) : id_(component ? component->id() : ComponentId{}) {}  // NOLINT: implicit by design
  Ref(T& component) : id_(component.id()) {}                               // NOLINT

  T* get() const { return static_cast<T*>(World::Current().Resolve(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ComponentId id() const { return id_; }
  bool operator==(const Ref& other) const { return id_ == other.id_; }

 private:
  ComponentId id_;
};

}  // namespace engine
