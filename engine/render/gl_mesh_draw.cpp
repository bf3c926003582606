#include "engine/render/gl_mesh_draw.h"

#include <glm/mat4x4.hpp>

namespace engine {

void DrawMeshBatch(const DrawBatch& batch, GlMeshCache& meshes, const GlStreamBuffer& instances, RenderStats& stats) {
  const GlMesh& mesh = meshes.Bind(batch.mesh);
  if (mesh.indexCount == 0 || batch.instanceCount == 0) return;
  instances.Bind();
  // ES 3.0 has no base instance: the pose attributes start at the batch's first pose instead.
  const size_t first = static_cast<size_t>(batch.firstInstance) * sizeof(glm::mat4);
  for (GLuint column = 0; column < 4; ++column) {
    const size_t offset = first + column * sizeof(glm::vec4);
    glVertexAttribPointer(kAttributeModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                          reinterpret_cast<void*>(offset));
  }
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.instanceCount));
  stats.Add(mesh.indexCount / 3, batch.instanceCount);
}

}  // namespace engine
