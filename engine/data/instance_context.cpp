/*
 * Resolves object paths within one instance and holds back the references that need them until
 * ResolveDeferred runs, after all objects are built.
 */
#include "engine/data/instance_context.h"

namespace engine {

Object* InstanceContext::Find(std::string_view path) const {
  if (prefab_) {
    if (roots_.empty()) return nullptr;
    if (path.empty() || path == ".") return roots_.front();
    return roots_.front()->FindChild(path);
  }
  const size_t slash = path.find('/');
  // Roots may share a name: "Canvas/Day" tries each "Canvas" in creation order until one has a
  // "Day", while plain "Canvas" takes the first.
  for (Object* root : RootsNamed(path.substr(0, slash))) {
    if (slash == std::string_view::npos) return root;
    if (Object* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

const std::vector<Object*>& InstanceContext::RootsNamed(std::string_view name) const {
  if (rootsByName_.empty()) {
    for (Object* root : roots_) rootsByName_[root->name()].push_back(root);
  }
  static const std::vector<Object*> kNone;
  const auto found = rootsByName_.find(name);
  return found == rootsByName_.end() ? kNone : found->second;
}

void InstanceContext::Defer(LoadLocation where, std::function<void()> resolve) {
  deferred_.emplace_back(std::move(where), std::move(resolve));
}

void InstanceContext::ResolveDeferred() {
  // The list is moved out first, so anything deferred by a running resolver waits for another
  // call.
  auto deferred = std::move(deferred_);
  deferred_.clear();
  for (auto& [where, resolve] : deferred) {
    try {
      resolve();
    } catch (const LoadError&) {
      // A LoadError already names its place; other exceptions get it added below.
      throw;
    } catch (const std::exception& e) {
      where.Fail(e.what());
    }
  }
}

}  // namespace engine
