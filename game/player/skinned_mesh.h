#pragma once
// A mesh that follows a few bones. When bound, each vertex takes its two nearest
// bones, weighted by inverse distance; a bake moves every vertex by the blend of
// how those bones moved since binding. Small meshes only: it runs on the CPU.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/core/mesh_data.h"

namespace washday {

class SkinnedMesh {
 public:
  SkinnedMesh() = default;
  // Binds a mesh to bones whose poses (bone to mesh space) are given as they stand now.
  static SkinnedMesh Bind(engine::MeshData mesh, const std::vector<glm::mat4>& bindPoses);

  // Writes the mesh as the bones now stand (same order as when bound) into out, in mesh
  // space. Missing poses count as unmoved; texture coordinates are copied when withUv.
  void Bake(const std::vector<glm::mat4>& poses, bool withUv, engine::MeshData& out) const;

  const engine::MeshData& bindMesh() const { return bind_; }
  size_t boneCount() const { return inverseBindPoses_.size(); }

 private:
  // The two bones a vertex follows; the second takes 1 - firstWeight.
  struct Influence {
    uint32_t first = 0;
    uint32_t second = 0;
    float firstWeight = 1.0f;
  };
  static Influence NearestTwo(const glm::vec3& vertex, const std::vector<glm::vec3>& boneOrigins);
  std::vector<glm::mat4> SkinMatrices(const std::vector<glm::mat4>& poses) const;

  engine::MeshData bind_;
  std::vector<glm::mat4> inverseBindPoses_;
  std::vector<Influence> influences_;  // one per vertex
};

}  // namespace washday
