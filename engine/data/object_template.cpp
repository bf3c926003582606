#include "engine/data/object_template.h"

#include <forward_list>
#include <map>
#include <span>
#include <utility>

#include "engine/core/world.h"

namespace engine {
namespace {

// The prefab-instance roots around an object, nearest first; shared by every object below
// the nearest, so a template without nested instances builds no list at all.
struct InstanceRoots {
  Object* root;
  const InstanceRoots* outer;
};

struct PendingFields {
  Component* component;
  const ComponentTemplate* source;
  const InstanceRoots* instanceRoots;  // nullptr outside any prefab instance
};

// What one instantiation makes and keeps until its fields are set.
struct Build {
  World& world;
  std::vector<PendingFields> pending;
  std::forward_list<InstanceRoots> instanceRoots;  // a list: entries point at their outer ones
};

// The room of the last small instantiation's pending list, kept for the next: a day builds
// thousands of small instances. One begun while another is under way finds it taken.
constexpr size_t kSparePendingMax = 256;
thread_local std::vector<PendingFields> g_sparePending;

size_t ComponentCount(const ObjectTemplate& source) {
  size_t count = source.components.size();
  for (const ObjectTemplate& child : source.children) count += ComponentCount(child);
  return count;
}

Object& BuildObject(Build& build, const ObjectTemplate& source, Object* parent, const InstanceRoots* instanceRoots) {
  Object& object = build.world.CreateObject(source.name, parent);
  if (source.instanceRoot) instanceRoots = &build.instanceRoots.emplace_front(InstanceRoots{&object, instanceRoots});
  object.SetLayer(source.layer);
  object.SetTag(source.tag);
  object.transform().SetLocalPosition(source.position);
  object.transform().SetLocalRotation(source.rotation);
  object.transform().SetLocalScale(source.scale);
  object.SetActive(source.active);
  object.ReserveComponents(source.components.size());
  for (const ComponentTemplate& component : source.components) {
    Component* added = ComponentRegistry::Instance().AddTo(object, *component.type);
    added->SetEnabled(component.enabled);
    build.pending.push_back({added, &component, instanceRoots});
  }
  for (const ObjectTemplate& child : source.children) BuildObject(build, child, &object, instanceRoots);
  return object;
}

// One resolution context per prefab instance root, besides the file's own.
class Scopes {
 public:
  explicit Scopes(InstanceContext& file) : file_(file) {}
  InstanceContext& For(const PendingFields& entry, int scopeUp) {
    const InstanceRoots* scope = entry.instanceRoots;
    for (int up = 0; scope && up < scopeUp; ++up) scope = scope->outer;
    if (!scope) return file_;
    auto& context = byRoot_[scope->root];
    if (!context) context = std::make_unique<InstanceContext>(std::span(&scope->root, 1), true);
    return *context;
  }
  void ResolveAll() {
    for (auto& [root, context] : byRoot_) context->ResolveDeferred();
    file_.ResolveDeferred();
  }

 private:
  InstanceContext& file_;
  std::map<Object*, std::unique_ptr<InstanceContext>> byRoot_;
};

}  // namespace

std::vector<Object*> Instantiate(World& world, const FileTemplate& file, Object* parent, const WorldPose* rootPose) {
  const size_t mark = world.BeginAwakeBatch();
  std::vector<Object*> roots;
  roots.reserve(file.roots.size());
  Build build{world, std::exchange(g_sparePending, {}), {}};
  size_t components = 0;
  for (const ObjectTemplate& root : file.roots) components += ComponentCount(root);
  build.pending.reserve(components);
  try {
    for (const ObjectTemplate& root : file.roots) {
      Object& object = BuildObject(build, root, parent, nullptr);
      if (rootPose) {
        // Before the wake, as an Awake may read its pose.
        object.transform().SetPosition(rootPose->position);
        object.transform().SetRotation(rootPose->rotation);
      }
      roots.push_back(&object);
    }
    // Fields go in after every object exists, so references can find their targets.
    InstanceContext context(roots, file.prefab);
    Scopes scopes(context);
    for (const PendingFields& entry : build.pending) {
      for (const ScopedField& field : entry.source->fields)
        field.apply(*entry.component, scopes.For(entry, field.scopeUp));
    }
    scopes.ResolveAll();
  } catch (...) {
    for (Object* root : roots) world.DestroyNow(*root);
    world.EndAwakeBatch(mark);
    throw;
  }
  if (build.pending.capacity() <= kSparePendingMax) {
    build.pending.clear();
    g_sparePending = std::move(build.pending);
  }
  world.EndAwakeBatch(mark);
  return roots;
}

}  // namespace engine
