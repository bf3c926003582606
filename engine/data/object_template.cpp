#include "engine/data/object_template.h"

#include "engine/core/world.h"

namespace engine {
namespace {

struct PendingFields {
  Component* component;
  const ComponentTemplate* source;
};

Object& Build(World& world, const ObjectTemplate& source, Object* parent, std::vector<PendingFields>& pending) {
  Object& object = world.CreateObject(source.name, parent);
  object.SetLayer(source.layer);
  object.SetTag(source.tag);
  object.transform().SetLocalPosition(source.position);
  object.transform().SetLocalRotation(source.rotation);
  object.transform().SetLocalScale(source.scale);
  object.SetActive(source.active);
  for (const ComponentTemplate& component : source.components) {
    Component* added = ComponentRegistry::Instance().AddTo(object, *component.type);
    added->SetEnabled(component.enabled);
    pending.push_back({added, &component});
  }
  for (const ObjectTemplate& child : source.children) Build(world, child, &object, pending);
  return object;
}

}  // namespace

std::vector<Object*> Instantiate(World& world, const FileTemplate& file, Object* parent, const WorldPose* rootPose) {
  const size_t mark = world.BeginAwakeBatch();
  std::vector<Object*> roots;
  std::vector<PendingFields> pending;
  try {
    for (const ObjectTemplate& root : file.roots) {
      Object& object = Build(world, root, parent, pending);
      if (rootPose) {
        // Before the wake, as an Awake may read its pose.
        object.transform().SetPosition(rootPose->position);
        object.transform().SetRotation(rootPose->rotation);
      }
      roots.push_back(&object);
    }
    // Fields go in after every object exists, so references can find their targets.
    InstanceContext context(roots, file.prefab);
    for (const PendingFields& entry : pending) {
      for (const FieldApplier& apply : entry.source->fields) apply(*entry.component, context);
    }
    context.ResolveDeferred();
  } catch (...) {
    for (Object* root : roots) world.DestroyNow(*root);
    world.EndAwakeBatch(mark);
    throw;
  }
  world.EndAwakeBatch(mark);
  return roots;
}

}  // namespace engine
