/*
 * Turns mesh data into GL buffers the first time a mesh is bound and reuses them until its version
 * changes. Bind finds the entry by address, checks through a weak pointer that it still belongs to
 * the same mesh, and calls Free and Upload when it does not match. Upload records the vertex
 * layout in the vertex array but leaves the per-instance pointers to the draw code. ReleaseUnused
 * drops entries whose mesh has died; the GL context must be current for all of this.
 */
#include "engine/render/gl_mesh_cache.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// One interleaved element of the vertex buffer. Upload takes stride and offsets from this struct,
// but the component counts (3, 3, 2) are written out there and must follow any change of type.
struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

// Normals for meshes made without them: each vertex gets the blend of its triangles' normals.
std::vector<glm::vec3> NormalsOf(const MeshData& mesh) {
  if (mesh.normals.size() == mesh.positions.size()) return mesh.normals;
  std::vector<glm::vec3> normals(mesh.positions.size(), glm::vec3(0.0f));
  // Testing i + 2 skips an incomplete last triangle and avoids the underflow that size() - 2 would
  // give for an empty list.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    // Upload calls this before it checks the indices, so bad triangles have to be skipped here to
    // keep the reads in bounds.
    if (std::max({a, b, c}) >= normals.size()) continue;
    // The cross product is left unnormalized: its length is twice the triangle's area, so larger
    // triangles weigh more. Right triangles with legs of 1 and 2 add lengths of 1 and 4.
    const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  // A vertex in no triangle, or one whose normals cancel out, has a zero sum that cannot be
  // normalized; it gets straight up instead.
  for (glm::vec3& normal : normals) normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : glm::vec3(0, 1, 0);
  return normals;
}

// Accepts only whole triangles with every index below the vertex count. An empty list passes and
// yields an index count of 0.
bool IndicesInRange(const MeshData& mesh) {
  return mesh.indices.size() % 3 == 0 &&
         std::all_of(mesh.indices.begin(), mesh.indices.end(), [&](uint32_t i) { return i < mesh.positions.size(); });
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [key, entry] : entries_) Free(entry.gl);
}

const GlMesh& GlMeshCache::Bind(const std::shared_ptr<const MeshData>& mesh) {
  // A first lookup creates an empty entry, whose zero vertexArray forces the upload below.
  // References into std::map survive later insertions, so the returned GlMesh stays valid until
  // ReleaseUnused erases its entry.
  Entry& entry = entries_[mesh.get()];
  // A new mesh at the address of a dead one must not inherit its buffers.
  if (entry.source.lock() != mesh || entry.version != mesh->version || entry.gl.vertexArray == 0) {
    Free(entry.gl);
    Upload(*mesh, entry.gl);
    entry.source = mesh;
    entry.version = mesh->version;
  }
  glBindVertexArray(entry.gl.vertexArray);
  return entry.gl;
}

void GlMeshCache::ReleaseUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    Free(it->second.gl);
    it = entries_.erase(it);
  }
}

// Expects gl to be empty, since its names are overwritten; Bind frees the old ones first.
void GlMeshCache::Upload(const MeshData& mesh, GlMesh& gl) {
  const std::vector<glm::vec3> normals = NormalsOf(mesh);
  std::vector<Vertex> vertices(mesh.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {mesh.positions[i], normals[i], i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f)};
  }
  glGenVertexArrays(1, &gl.vertexArray);
  // The vertex array must be bound before the element buffer and the attributes, because it
  // records both.
  glBindVertexArray(gl.vertexArray);
  glGenBuffers(1, &gl.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &gl.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  // A mesh whose indices point past its vertices would make the GPU read stray memory.
  gl.indexCount = IndicesInRange(mesh) ? static_cast<GLsizei>(mesh.indices.size()) : 0;
  if (gl.indexCount == 0 && !mesh.indices.empty())
    Log::Error("render: a mesh has indices beyond its vertices; not drawn");
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(kAttributePosition);
  glVertexAttribPointer(kAttributePosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(kAttributeNormal);
  glVertexAttribPointer(kAttributeNormal, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(kAttributeUv);
  glVertexAttribPointer(kAttributeUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  // A mat4 attribute fills four slots, here 3 to 6, one per column. The divisor of 1 advances them
  // per instance rather than per vertex; DrawMeshBatch sets their pointers, which differ for each
  // batch.
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(kAttributeModel + column);
    glVertexAttribDivisor(kAttributeModel + column, 1);
  }
  glEnableVertexAttribArray(kAttributeLook);
  glVertexAttribDivisor(kAttributeLook, 1);
}

void GlMeshCache::Free(GlMesh& gl) {
  if (gl.vertexArray) glDeleteVertexArrays(1, &gl.vertexArray);
  if (gl.vertices) glDeleteBuffers(1, &gl.vertices);
  if (gl.indices) glDeleteBuffers(1, &gl.indices);
  gl = {};
}

}  // namespace engine
