#pragma once
// State of one instantiation of a scene or prefab: how paths in it resolve and
// the references that are set once all its objects exist.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/load_error.h"

namespace engine {

class InstanceContext {
 public:
  // Paths resolve from the instance's roots: for a scene "Canvas/Day/num" starts at the
  // root "Canvas"; for a prefab the one root is "." and "mesh" is its child. The roots are
  // the caller's and outlive the context.
  InstanceContext(std::span<Object* const> roots, bool prefab) : roots_(roots), prefab_(prefab) {}

  Object* Find(std::string_view path) const;
  // Runs after every object and component of the instance exists.
  void Defer(LoadLocation where, std::function<void()> resolve);
  // Sets every deferred reference; throws LoadError naming the first that fails.
  void ResolveDeferred();

 private:
  // A scene's roots by name, in creation order, made at the first lookup: references by
  // name then cost the same in a scene of twenty objects as in one of twenty thousand.
  const std::vector<Object*>& RootsNamed(std::string_view name) const;

  std::span<Object* const> roots_;
  bool prefab_;
  mutable std::unordered_map<std::string_view, std::vector<Object*>> rootsByName_;
  std::vector<std::pair<LoadLocation, std::function<void()>>> deferred_;
};

}  // namespace engine
