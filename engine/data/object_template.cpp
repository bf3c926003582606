#include "engine/data/object_template.h"

#include <map>

#include "engine/core/world.h"

namespace engine {
namespace {

struct PendingFields {
  Component* component;
  const ComponentTemplate* source;
  std::vector<Object*> instanceRoots;  // outermost first
};

Object& Build(World& world, const ObjectTemplate& source, Object* parent, std::vector<Object*> instanceRoots,
              std::vector<PendingFields>& pending) {
  Object& object = world.CreateObject(source.name, parent);
  if (source.instanceRoot) instanceRoots.push_back(&object);
  object.SetLayer(source.layer);
  object.SetTag(source.tag);
  object.transform().SetLocalPosition(source.position);
  object.transform().SetLocalRotation(source.rotation);
  object.transform().SetLocalScale(source.scale);
  object.SetActive(source.active);
  for (const ComponentTemplate& component : source.components) {
    Component* added = ComponentRegistry::Instance().AddTo(object, *component.type);
    added->SetEnabled(component.enabled);
    pending.push_back({added, &component, instanceRoots});
  }
  for (const ObjectTemplate& child : source.children) Build(world, child, &object, instanceRoots, pending);
  return object;
}

// One resolution context per prefab instance root, besides the file's own.
class Scopes {
 public:
  explicit Scopes(InstanceContext& file) : file_(file) {}
  InstanceContext& For(const PendingFields& entry, int scopeUp) {
    const auto& roots = entry.instanceRoots;
    if (scopeUp >= static_cast<int>(roots.size())) return file_;
    Object* root = roots[roots.size() - 1 - static_cast<size_t>(scopeUp)];
    auto& context = byRoot_[root];
    if (!context) context = std::make_unique<InstanceContext>(std::vector<Object*>{root}, true);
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
  std::vector<PendingFields> pending;
  try {
    for (const ObjectTemplate& root : file.roots) {
      Object& object = Build(world, root, parent, {}, pending);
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
    for (const PendingFields& entry : pending) {
      for (const ScopedField& field : entry.source->fields)
        field.apply(*entry.component, scopes.For(entry, field.scopeUp));
    }
    scopes.ResolveAll();
  } catch (...) {
    for (Object* root : roots) world.DestroyNow(*root);
    world.EndAwakeBatch(mark);
    throw;
  }
  world.EndAwakeBatch(mark);
  return roots;
}

}  // namespace engine
