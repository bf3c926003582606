#pragma once
// Draws a mesh at its object's transform with one material per slot (each slot
// draws the whole mesh). Renderers that share mesh and material and have no
// property block are drawn together in one instanced call.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/core/mesh_data.h"
#include "engine/data/component_registry.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  std::shared_ptr<const MeshData> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  bool castShadows = true;

  static void Describe(Fields<MeshRenderer>& f);

  // The material of slot 0, or nullptr.
  std::shared_ptr<Material> material() const;
  // Puts a material into a slot, growing the list when needed; other slots stay.
  void SetMaterial(std::shared_ptr<Material> material, size_t slot = 0);

  // Overrides material properties for this renderer only; an empty block removes the override.
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  // Copies the current override into block (empty when there is none).
  void GetPropertyBlock(MaterialPropertyBlock& block) const;
  // The override, or nullptr.
  const MaterialPropertyBlock* propertyBlock() const { return block_ ? &*block_ : nullptr; }

  // The world-space box around the mesh; empty without a mesh.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<MaterialPropertyBlock> block_;
};

}  // namespace engine
