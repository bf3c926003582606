#include "game/player/skinned_mesh_renderer.h"

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"

namespace washday {

void SkinnedMeshRenderer::Describe(engine::Fields<SkinnedMeshRenderer>& fields) {
  fields.Field("mesh", &SkinnedMeshRenderer::mesh)
      .Field("center", &SkinnedMeshRenderer::center)
      .Field("size", &SkinnedMeshRenderer::size)
      .Field("bones", &SkinnedMeshRenderer::bones);
}

void SkinnedMeshRenderer::Awake() {
  if (!mesh) engine::Log::Warning("skinned mesh of \"" + object().name() + "\" has no mesh");
  bindPoses_ = BonePoses();
  skinned_ = SkinnedMesh::Bind(PlacedShape(), bindPoses_);
  drawn_ = std::make_shared<engine::MeshData>(skinned_.bindMesh());
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->mesh = drawn_;
}

// Only the drawing reads the posed mesh: a run that draws nothing leaves it as it was.
void SkinnedMeshRenderer::LateUpdate() {
  if (!engine::FrameDrawing::on() || !GetComponent<engine::MeshRenderer>()) return;
  const uint64_t version = drawn_->version;
  BakeMesh(*drawn_, true);
  drawn_->version = version + 1;
}

void SkinnedMeshRenderer::BakeMesh(engine::MeshData& out, bool withUv) const {
  skinned_.Bake(BonePoses(), withUv, out);
}

engine::MeshData SkinnedMeshRenderer::PlacedShape() const {
  engine::MeshData shape = mesh ? *mesh : engine::MeshData{};
  for (glm::vec3& p : shape.positions) p = p * size + center;
  // A stretched surface's normals lean the other way: divide by the scale, then renormalise.
  for (glm::vec3& n : shape.normals) n = glm::normalize(n / size);
  return shape;
}

// Each bone's pose in this object's space; a bone that is gone keeps its bind pose.
std::vector<glm::mat4> SkinnedMeshRenderer::BonePoses() const {
  const glm::mat4 toLocal = transform().worldToLocalMatrix();
  std::vector<glm::mat4> poses;
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i]) poses.push_back(toLocal * bones[i]->transform().localToWorldMatrix());
    else poses.push_back(i < bindPoses_.size() ? bindPoses_[i] : glm::mat4(1.0f));
  }
  return poses;
}

}  // namespace washday
