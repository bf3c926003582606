/*
 * Uploads the poses and looks of all batches into two shared buffers, then draws one batch at a
 * time from its own stretch of them. GlInstanceBuffers::Upload must run before DrawMeshBatch, with
 * the same DrawBatches, because firstInstance counts into those arrays.
 */
#include "engine/render/gl_mesh_draw.h"

#include <glm/mat4x4.hpp>

namespace engine {

void GlInstanceBuffers::Upload(const DrawBatches& draws) {
  poses.Upload(draws.instances.data(), draws.instances.size() * sizeof(glm::mat4));
  looks.Upload(draws.looks.data(), draws.looks.size() * sizeof(glm::vec4));
}

void DrawMeshBatch(const DrawBatch& batch, GlMeshCache& meshes, const GlInstanceBuffers& instances,
                   RenderStats& stats) {
  const GlMesh& mesh = meshes.Bind(batch.mesh);
  // A mesh refused for bad indices has an index count of 0 and ends here.
  if (mesh.indexCount == 0 || batch.instanceCount == 0) return;
  // ES 3.0 has no base instance: the instance attributes start at the batch's first instance instead.
  const size_t first = static_cast<size_t>(batch.firstInstance);
  instances.poses.Bind();
  for (GLuint column = 0; column < 4; ++column) {
    // For first = 3 and column 2 the offset is 3 * 64 + 2 * 16 = 224 bytes.
    const size_t offset = first * sizeof(glm::mat4) + column * sizeof(glm::vec4);
    glVertexAttribPointer(kAttributeModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                          reinterpret_cast<void*>(offset));
  }
  instances.looks.Bind();
  glVertexAttribPointer(kAttributeLook, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4),
                        reinterpret_cast<void*>(first * sizeof(glm::vec4)));
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.instanceCount));
  stats.Add(mesh.indexCount / 3, batch.instanceCount);
}

}  // namespace engine
