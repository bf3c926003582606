#pragma once
// The enabled components of one kind (cameras, renderers, lights, particle systems)
// in the order they were enabled, kept up to date by their OnEnable and OnDisable,
// so that the renderer reads them each frame without searching the scene.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class EnabledComponents {
 public:
  static const std::vector<T*>& All() { return List(); }
  static void Add(T& component) { List().push_back(&component); }
  static void Remove(T& component) { std::erase(List(), &component); }

 private:
  static std::vector<T*>& List() {
    static std::vector<T*> components;
    return components;
  }
};

}  // namespace engine
