/*
 * Copies the skinned mesh's current pose into the object's mesh collider, on a countdown while
 * autoBake is set or whenever BakeMesh is called directly.
 */
#include "game/player/create_skined_mesh_collider_code.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "game/player/skinned_mesh_renderer.h"

namespace washday {

void CreateSkinedMeshColliderCode::Describe(engine::Fields<CreateSkinedMeshColliderCode>& fields) {
  fields.Field("auto", &CreateSkinedMeshColliderCode::autoBake)
      .Field("interval", &CreateSkinedMeshColliderCode::interval)
      .Field("use_uv", &CreateSkinedMeshColliderCode::use_uv)
      .Method("BakeMesh", &CreateSkinedMeshColliderCode::BakeMesh);
}

void CreateSkinedMeshColliderCode::Awake() {
  meshCollider = GetComponent<engine::MeshCollider>();
  skinnedMeshRenderer = GetComponent<SkinnedMeshRenderer>();
  // Only warns: BakeMesh repeats the check and does nothing while either component is missing.
  if (!meshCollider || !skinnedMeshRenderer) {
    engine::Log::Warning("\"" + object().name() + "\" needs a MeshCollider and a SkinnedMeshRenderer to bake");
  }
}

// A zero countdown makes the first automatic bake happen on the first Update with time elapsed,
// not one interval later.
void CreateSkinedMeshColliderCode::Start() { nextTime = 0.0f; }

void CreateSkinedMeshColliderCode::Update() {
  if (!autoBake) return;
  nextTime -= world().time().deltaTime;
  if (nextTime >= 0.0f) return;
  // The overshoot is dropped, so bakes are at least about an interval apart: with 0.2 and frames
  // of 0.06 s, the fourth frame bakes, after 0.24 s.
  nextTime = interval;
  BakeMesh();
}

void CreateSkinedMeshColliderCode::BakeMesh() {
  if (!meshCollider || !skinnedMeshRenderer) return;
  // A new mesh per bake: the collider drops the shape of the previous one with it.
  auto baked = std::make_shared<engine::MeshData>();
  skinnedMeshRenderer->BakeMesh(*baked, use_uv);
  meshCollider->SetMesh(std::move(baked));
}

}  // namespace washday
