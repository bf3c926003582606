#pragma once
// Keeps the mesh collider of its object in the shape of the object's skinned mesh,
// baking the current pose into a fresh collider mesh every `interval` seconds.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace engine {
class MeshCollider;
}

namespace washday {

class SkinnedMeshRenderer;

class CreateSkinedMeshColliderCode : public engine::Component {
 public:
  bool autoBake = false;  // "auto" in scene files: re-bake periodically
  float interval = 0.2f;
  bool use_uv = false;
  engine::Ref<engine::MeshCollider> meshCollider;
  engine::Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
  float nextTime = 0.0f;

  static void Describe(engine::Fields<CreateSkinedMeshColliderCode>& fields);
  void Awake() override;
  void Start() override;
  void Update() override;

  // Bakes the current pose into the collider at once.
  void BakeMesh();
};

}  // namespace washday
