#pragma once
// GPU copies of meshes: one vertex array per mesh, uploaded on first use and again
// when the mesh's version changes, dropped once nobody holds the mesh any more.
#include <GLES3/gl3.h>

#include <map>
#include <memory>

#include "engine/core/mesh_data.h"

namespace engine {

// Attribute slots shared by every mesh shader.
// The pose takes four locations from kAttributeModel on; the look follows it.
enum MeshAttribute : GLuint {
  kAttributePosition = 0,
  kAttributeNormal = 1,
  kAttributeUv = 2,
  kAttributeModel = 3,
  kAttributeLook = 7
};

struct GlMesh {
  GLuint vertexArray = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
  GLsizei indexCount = 0;
};

class GlMeshCache {
 public:
  GlMeshCache() = default;
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;
  ~GlMeshCache();

  // The GPU mesh, with its vertex array bound afterwards.
  const GlMesh& Bind(const std::shared_ptr<const MeshData>& mesh);
  // Frees the copies of meshes that no longer exist.
  void ReleaseUnused();

 private:
  struct Entry {
    std::weak_ptr<const MeshData> source;
    uint64_t version = 0;
    GlMesh gl;
  };
  static void Upload(const MeshData& mesh, GlMesh& gl);
  static void Free(GlMesh& gl);

  std::map<const MeshData*, Entry> entries_;
};

}  // namespace engine
