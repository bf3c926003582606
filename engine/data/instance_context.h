#pragma once
// State of one instantiation of a scene or prefab: how paths in it resolve and
// the references that are set once all its objects exist.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/load_error.h"

namespace engine {

class InstanceContext {
 public:
  // Paths resolve from the instance's roots: for a scene "Canvas/Day/num" starts at the
  // root "Canvas"; for a prefab the one root is "." and "mesh" is its child.
  InstanceContext(std::vector<Object*> roots, bool prefab) : roots_(std::move(roots)), prefab_(prefab) {}

  Object* Find(std::string_view path) const;
  // Runs after every object and component of the instance exists.
  void Defer(LoadLocation where, std::function<void()> resolve);
  // Sets every deferred reference; throws LoadError naming the first that fails.
  void ResolveDeferred();

 private:
  std::vector<Object*> roots_;
  bool prefab_;
  std::vector<std::pair<LoadLocation, std::function<void()>>> deferred_;
};

}  // namespace engine
