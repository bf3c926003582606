#pragma once
// Registers the physics components under their scene-file names.
#include "engine/data/component_registry.h"

namespace engine {

// BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, Rigidbody and
// CharacterController; a second call adds nothing.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
