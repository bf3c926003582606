/*
 * Deforms a mesh on the CPU to follow a set of bones. Bind keeps the undeformed mesh, inverts the
 * bind poses and ties each vertex to its nearest bones by distance. Bake then blends those bones'
 * matrices per vertex, starting from the stored mesh at each call, so errors do not build up
 * between bakes.
 */
#include "game/player/skinned_mesh.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <limits>

namespace washday {

SkinnedMesh SkinnedMesh::Bind(engine::MeshData mesh, const std::vector<glm::mat4>& bindPoses) {
  SkinnedMesh skinned;
  skinned.bind_ = std::move(mesh);
  std::vector<glm::vec3> origins;
  for (const glm::mat4& pose : bindPoses) {
    skinned.inverseBindPoses_.push_back(glm::inverse(pose));
    // The fourth column of a glm matrix holds the translation, here the bone's origin.
    origins.emplace_back(pose[3]);
  }
  // With no bones influences_ stays empty, and Bake returns the mesh undeformed.
  if (!origins.empty()) {
    for (const glm::vec3& vertex : skinned.bind_.positions) skinned.influences_.push_back(NearestTwo(vertex, origins));
  }
  return skinned;
}

// Distances 1 and 3 give a first weight of 3 / (1 + 3) = 0.75, leaving 0.25 for the second bone.
SkinnedMesh::Influence SkinnedMesh::NearestTwo(const glm::vec3& vertex, const std::vector<glm::vec3>& boneOrigins) {
  Influence influence;
  float nearest = std::numeric_limits<float>::max();
  float second = std::numeric_limits<float>::max();
  for (uint32_t bone = 0; bone < boneOrigins.size(); ++bone) {
    const float d = glm::distance(vertex, boneOrigins[bone]);
    if (d < nearest) {
      influence.second = influence.first;
      second = nearest;
      influence.first = bone;
      nearest = d;
    } else if (d < second) {
      influence.second = bone;
      second = d;
    }
  }
  // Inverse-distance weights: the nearer bone pulls harder; a vertex on a bone follows it alone.
  if (boneOrigins.size() < 2 || nearest + second <= 0.0f) influence.firstWeight = 1.0f;
  else influence.firstWeight = second / (nearest + second);
  return influence;
}

std::vector<glm::mat4> SkinnedMesh::SkinMatrices(const std::vector<glm::mat4>& poses) const {
  // Bones without a pose keep the identity, which holds their vertices at the bind position.
  std::vector<glm::mat4> skin(inverseBindPoses_.size(), glm::mat4(1.0f));
  for (size_t bone = 0; bone < skin.size() && bone < poses.size(); ++bone)
    skin[bone] = poses[bone] * inverseBindPoses_[bone];
  return skin;
}

void SkinnedMesh::Bake(const std::vector<glm::mat4>& poses, bool withUv, engine::MeshData& out) const {
  out.indices = bind_.indices;
  out.uvs = withUv ? bind_.uvs : std::vector<glm::vec2>{};
  out.positions = bind_.positions;
  out.normals = bind_.normals;
  if (influences_.empty()) return;
  const std::vector<glm::mat4> skin = SkinMatrices(poses);
  const bool hasNormals = out.normals.size() == out.positions.size();
  for (size_t i = 0; i < out.positions.size(); ++i) {
    const Influence& influence = influences_[i];
    const glm::mat4 blend =
        skin[influence.first] * influence.firstWeight + skin[influence.second] * (1.0f - influence.firstWeight);
    out.positions[i] = glm::vec3(blend * glm::vec4(bind_.positions[i], 1.0f));
    // The 3x3 part drops the translation; a blend of two rotations can shorten the normal, hence
    // the normalize.
    if (hasNormals) out.normals[i] = glm::normalize(glm::mat3(blend) * bind_.normals[i]);
  }
}

}  // namespace washday
