/*
 * Collects vertices and triangles in one growing mesh that Build hands over at the end. Each shape
 * adds its own vertices and indexes them from the position where they start, so several shapes can
 * share a mesh. Triangles are ordered so that cross(b - a, c - a) points outward, which the
 * renderer's culling relies on.
 */
#include "engine/render/mesh_builder.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Angle 0 points along +x and a quarter turn along +z; the winding of discs and lathes depends on
// this direction.
glm::vec3 AroundY(float angle) { return {std::cos(angle), 0.0f, std::sin(angle)}; }

}  // namespace

uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
  mesh_.positions.push_back(position);
  mesh_.normals.push_back(normal);
  mesh_.uvs.push_back(uv);
  return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// normal and up must be perpendicular unit vectors for the face to be a square with sides of the
// given size.
void MeshBuilder::AddFace(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& up, float size) {
  // right = normal x up keeps the texture unmirrored for a camera looking at the face.
  const glm::vec3 right = glm::cross(normal, up) * (size * 0.5f);
  const glm::vec3 v = up * (size * 0.5f);
  const uint32_t first = AddVertex(center - right - v, normal, {0.0f, 0.0f});
  AddVertex(center - right + v, normal, {0.0f, 1.0f});
  AddVertex(center + right + v, normal, {1.0f, 1.0f});
  AddVertex(center + right - v, normal, {1.0f, 0.0f});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void MeshBuilder::AddDisc(float y, float radius, bool facingUp, int slices) {
  const glm::vec3 normal{0.0f, facingUp ? 1.0f : -1.0f, 0.0f};
  const uint32_t center = AddVertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
  // The rim gets slices + 1 vertices, the last repeating the first, so the triangles below can use
  // a + 1 without wrapping round.
  for (int j = 0; j <= slices; ++j) {
    const glm::vec3 direction = AroundY(kTwoPi * static_cast<float>(j) / static_cast<float>(slices));
    AddVertex(glm::vec3(0.0f, y, 0.0f) + direction * radius, normal,
              {0.5f + direction.x * 0.5f, 0.5f + direction.z * 0.5f});
  }
  for (uint32_t j = 0; j < static_cast<uint32_t>(slices); ++j) {
    // Swapping the two rim corners turns the winding over to match the normal.
    const uint32_t a = center + 1 + j, b = a + 1;
    if (facingUp) AddTriangle(center, b, a);
    else AddTriangle(center, a, b);
  }
}

// The profile must run from top to bottom for the faces to point outward. It needs at least two
// points, since v divides by their number less one, and slices must be above zero.
void MeshBuilder::AddLathe(const std::vector<ProfilePoint>& profile, int slices) {
  const auto columns = static_cast<uint32_t>(slices + 1);
  const uint32_t first = static_cast<uint32_t>(mesh_.positions.size());
  for (size_t i = 0; i < profile.size(); ++i) {
    const ProfilePoint& p = profile[i];
    const float v = 1.0f - static_cast<float>(i) / static_cast<float>(profile.size() - 1);
    // The seam column is stored twice, with u = 0 and u = 1, so the texture does not run backwards
    // across the last slice.
    for (uint32_t j = 0; j < columns; ++j) {
      const float u = static_cast<float>(j) / static_cast<float>(slices);
      const glm::vec3 direction = AroundY(kTwoPi * u);
      // The profile normal's x points away from the axis and its y upward. It may have any length
      // but zero: (1, 1) at angle 0 becomes about (0.71, 0.71, 0).
      const glm::vec3 normal = glm::normalize(direction * p.normal.x + glm::vec3(0.0f, p.normal.y, 0.0f));
      AddVertex(direction * p.radius + glm::vec3(0.0f, p.y, 0.0f), normal, {u, v});
    }
  }
  for (uint32_t i = 0; i + 1 < profile.size(); ++i) {
    for (uint32_t j = 0; j < static_cast<uint32_t>(slices); ++j) {
      // Corners a and b lie on ring i, d and c below them on ring i + 1. With 4 slices there are 5
      // columns, so i = 1, j = 2 gives a = first + 7, b = first + 8, d = first + 12 and c = first
      // + 13.
      const uint32_t a = first + i * columns + j, b = a + 1, d = a + columns, c = d + 1;
      // Rings of radius zero (poles, a cone's tip) would give triangles without area.
      if (profile[i].radius > 0.0f) AddTriangle(a, b, c);
      if (profile[i + 1].radius > 0.0f) AddTriangle(a, c, d);
    }
  }
}

// The arrays are moved out, not copied, so the builder no longer holds the mesh afterwards.
MeshData MeshBuilder::Build() {
  mesh_.version = 1;
  return std::move(mesh_);
}

}  // namespace engine
