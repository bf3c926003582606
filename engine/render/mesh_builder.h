#pragma once
// Helps build meshes from vertices, triangles and a few common pieces. Triangles
// are wound so that cross(b - a, c - a) points out of the surface.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/mesh_data.h"

namespace engine {

// One point of a surface of revolution around y: its height, its distance from
// the axis and its normal within the profile (outward x, up y).
struct ProfilePoint {
  float y = 0.0f;
  float radius = 0.0f;
  glm::vec2 normal{1.0f, 0.0f};
};

class MeshBuilder {
 public:
  // Adds a vertex and returns its index.
  uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

  // A flat square facing normal; up runs along the texture's v, size is its side length.
  void AddFace(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& up, float size);
  // A flat round cap at height y facing up (+y) or down, as a fan of slices triangles.
  void AddDisc(float y, float radius, bool facingUp, int slices);
  // A surface of revolution through the profile points, listed from top to bottom.
  void AddLathe(const std::vector<ProfilePoint>& profile, int slices);

  // The mesh built so far, at version 1; the builder is spent afterwards.
  MeshData Build();

 private:
  MeshData mesh_;
};

}  // namespace engine
