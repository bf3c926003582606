#pragma once
// Weak references to objects and components: they read as empty once the
// target is destroyed, so a component never holds a dangling pointer. Reaching
// through an empty one (-> or *) throws MissingReference, which the callback guard
// logs, rather than following a null pointer.
#include <stdexcept>

#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace engine {

class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The target, or MissingReference naming what was wanted.
template <class T>
T& Reached(T* target, const char* what) {
  if (!target)
    throw MissingReference(std::string("reached through a reference to ") + what + " that is missing or gone");
  return *target;
}

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Object* object) : id_(object ? object->id() : ObjectId{}) {}  // NOLINT: implicit by design
  ObjectRef(Object& object) : id_(object.id()) {}                         // NOLINT

  Object* get() const { return World::Current().Resolve(id_); }
  Object* operator->() const { return &Reached(get(), "an object"); }
  Object& operator*() const { return Reached(get(), "an object"); }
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
  T* operator->() const { return &Reached(get(), "a component"); }
  T& operator*() const { return Reached(get(), "a component"); }
  explicit operator bool() const { return get() != nullptr; }
  ComponentId id() const { return id_; }
  bool operator==(const Ref& other) const { return id_ == other.id_; }

 private:
  ComponentId id_;
};

}  // namespace engine
