#pragma once
// Triangle mesh data on the CPU, shared by renderers and mesh colliders. Bump
// version after changing it so that GPU buffers and collision shapes follow.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;  // one per position, or empty
  std::vector<glm::vec2> uvs;      // one per position, or empty
  // Three per triangle (a, b, c), wound so that cross(b - a, c - a) points out of the surface.
  std::vector<uint32_t> indices;
  uint64_t version = 0;
};

}  // namespace engine
