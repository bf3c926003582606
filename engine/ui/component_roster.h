#pragma once
// The enabled components of one type in the order they were enabled, for a
// system that visits them every frame without searching the scene.
#include <algorithm>
#include <vector>

#include "engine/core/world.h"

namespace engine {

template <class T>
class ComponentRoster {
 public:
  void Add(const T& component) { ids_.push_back(component.id()); }
  void Remove(const T& component) { std::erase(ids_, component.id()); }

  // The live ones; ids whose component is gone are skipped.
  std::vector<T*> Resolve() const {
    std::vector<T*> found;
    if (!World::HasCurrent()) return found;
    for (ComponentId id : ids_) {
      if (auto* component = dynamic_cast<T*>(World::Current().Resolve(id))) found.push_back(component);
    }
    return found;
  }

 private:
  std::vector<ComponentId> ids_;
};

}  // namespace engine
