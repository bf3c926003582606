/*
 * Adds the physics component types to a registry under fixed names, skipping those it already
 * holds.
 */
#include "engine/physics/physics_components.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
namespace {

template <class T>
void RegisterOnce(ComponentRegistry& registry, const std::string& name) {
  // The check goes by type, not name: a type registered earlier under another name keeps that
  // name, and this one is not added.
  if (!registry.Find(typeid(T))) registry.Register<T>(name);
}

}  // namespace

// The strings are the names scene files use, so changing one breaks files that hold the old name.
void RegisterPhysicsComponents(ComponentRegistry& registry) {
  RegisterOnce<BoxCollider>(registry, "BoxCollider");
  RegisterOnce<SphereCollider>(registry, "SphereCollider");
  RegisterOnce<CapsuleCollider>(registry, "CapsuleCollider");
  RegisterOnce<MeshCollider>(registry, "MeshCollider");
  RegisterOnce<Rigidbody>(registry, "Rigidbody");
  RegisterOnce<CharacterController>(registry, "CharacterController");
}

}  // namespace engine
