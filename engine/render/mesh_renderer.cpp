/*
 * Holds a mesh, its materials by slot and an optional property override, and keeps itself listed
 * in EnabledComponents from OnEnable to OnDisable.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/enabled_components.h"
#include "engine/render/material_codec.h"
#include "engine/render/mesh_library.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& f) {
  f.Field("mesh", &MeshRenderer::mesh)
      .Field("materials", &MeshRenderer::materials)
      .Field("castShadows", &MeshRenderer::castShadows);
}

std::shared_ptr<Material> MeshRenderer::material() const { return materials.empty() ? nullptr : materials.front(); }

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material, size_t slot) {
  // Slots skipped by the growth hold null: setting slot 2 on an empty list leaves 0 and 1 without
  // a material.
  if (materials.size() <= slot) materials.resize(slot + 1);
  materials[slot] = std::move(material);
}

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
  // Stored as no block at all, so that propertyBlock() gives nullptr.
  if (block.empty()) block_.reset();
  else block_ = block;
}

void MeshRenderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
  block = block_.value_or(MaterialPropertyBlock{});
}

// Goes over every vertex on each call; nothing is cached, so a swapped mesh or a moved object
// shows at once.
Bounds MeshRenderer::bounds() const {
  if (!mesh) return Bounds::Empty();
  Bounds local;
  for (const glm::vec3& position : mesh->positions) local.Encapsulate(position);
  return local.Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::OnEnable() { EnabledComponents<MeshRenderer>::Add(*this); }
void MeshRenderer::OnDisable() { EnabledComponents<MeshRenderer>::Remove(*this); }

}  // namespace engine
