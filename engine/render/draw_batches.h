#pragma once
// Grouping of the frame's renderers into instanced draw calls, free of any GL so
// that it can be checked headless.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/core/mesh_data.h"
#include "engine/render/frustum.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace engine {

// One mesh to draw with one material at one pose.
struct RenderItem {
  std::shared_ptr<const MeshData> mesh;
  std::shared_ptr<const Material> material;
  const MaterialPropertyBlock* block = nullptr;  // the renderer's override, if any
  glm::mat4 model{1.0f};
  bool castShadows = true;
  glm::vec3 center{0.0f};  // a world-space sphere around the posed mesh
  float radius = 0.0f;
  glm::vec4 look{1.0f};  // what a decal reads per instance: colour rgb, pattern in w
};

// Items drawn in one call: their poses are instances[firstInstance, firstInstance + instanceCount).
struct DrawBatch {
  std::shared_ptr<const MeshData> mesh;
  std::shared_ptr<const Material> material;  // nullptr in shadow batches
  const MaterialPropertyBlock* block = nullptr;
  uint32_t firstInstance = 0;
  uint32_t instanceCount = 0;
};

struct DrawBatches {
  std::vector<DrawBatch> batches;
  std::vector<glm::mat4> instances;
  std::vector<glm::vec4> looks;  // beside instances, one per pose
};

// Items with the same mesh and material and no property block share a batch; an item
// with a block has a batch of its own. Decals share a batch by mesh and texture alone,
// whatever their material or block, since they read their look per instance. Opaque batches come before transparent
// ones, each in the order of their first item. With a frustum, items whose sphere lies wholly outside it are left out.
DrawBatches BuildDrawBatches(const std::vector<RenderItem>& items, const Frustum* frustum = nullptr);
// The items that cast shadows, grouped by mesh alone.
DrawBatches BuildShadowBatches(const std::vector<RenderItem>& items);

}  // namespace engine
