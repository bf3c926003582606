#include "engine/render/procedural_meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/render/mesh_builder.h"
#include "engine/render/seeded_random.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kRoundSlices = 16;

// Points of a circle of the given radius, centred at height y, from the top pole down.
std::vector<ProfilePoint> Arc(float centerY, float radius, int steps, float fromAngle, float toAngle) {
  std::vector<ProfilePoint> points;
  for (int i = 0; i <= steps; ++i) {
    const float phi = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(steps);
    const glm::vec2 normal{std::sin(phi), std::cos(phi)};
    points.push_back({centerY + radius * normal.y, std::max(0.0f, radius * normal.x), normal});
  }
  return points;
}

}  // namespace

MeshData MakeBox() {
  MeshBuilder builder;
  const glm::vec3 up{0, 1, 0}, forward{0, 0, 1};
  for (const glm::vec3& side : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
    builder.AddFace(side * 0.5f, side, up, 1.0f);
  }
  builder.AddFace(up * 0.5f, up, forward, 1.0f);
  builder.AddFace(-up * 0.5f, -up, -forward, 1.0f);
  return builder.Build();
}

MeshData MakeSphere() {
  MeshBuilder builder;
  builder.AddLathe(Arc(0.0f, 0.5f, 10, 0.0f, kPi), kRoundSlices);
  return builder.Build();
}

MeshData MakeCylinder() {
  MeshBuilder builder;
  builder.AddLathe({{1.0f, 0.5f, {1, 0}}, {-1.0f, 0.5f, {1, 0}}}, kRoundSlices);
  builder.AddDisc(1.0f, 0.5f, true, kRoundSlices);
  builder.AddDisc(-1.0f, 0.5f, false, kRoundSlices);
  return builder.Build();
}

MeshData MakeCapsule() {
  // Two half spheres joined by the band between their equators.
  std::vector<ProfilePoint> profile = Arc(0.5f, 0.5f, 5, 0.0f, kPi * 0.5f);
  const std::vector<ProfilePoint> lower = Arc(-0.5f, 0.5f, 5, kPi * 0.5f, kPi);
  profile.insert(profile.end(), lower.begin(), lower.end());
  MeshBuilder builder;
  builder.AddLathe(profile, kRoundSlices);
  return builder.Build();
}

MeshData MakeCone() {
  // The side's normal leans up by the slope of radius 0.5 over height 1.
  const glm::vec2 slope = glm::normalize(glm::vec2(1.0f, 0.5f));
  MeshBuilder builder;
  builder.AddLathe({{0.5f, 0.0f, slope}, {-0.5f, 0.5f, slope}}, kRoundSlices);
  builder.AddDisc(-0.5f, 0.5f, false, kRoundSlices);
  return builder.Build();
}

MeshData MakePlane() {
  MeshBuilder builder;
  builder.AddFace({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1.0f);
  return builder.Build();
}

MeshData MakeDisc() {
  MeshBuilder builder;
  builder.AddDisc(0.0f, 0.5f, true, 24);
  return builder.Build();
}

MeshData MakeBlob(uint32_t seed) {
  constexpr uint32_t kSlices = 10;
  constexpr float kTop = 0.08f, kRim = 0.01f;
  // The outline: a few slow waves around the circle with random phases and sizes.
  SeededRandom random(seed * 7919ull + 17ull);
  std::array<float, 3> amplitude{}, phase{};
  for (size_t k = 0; k < amplitude.size(); ++k) {
    amplitude[k] = random.Range(0.04f, 0.12f) / static_cast<float>(k + 1);
    phase[k] = random.Range(0.0f, 2.0f * kPi);
  }
  // A low mound: one fan from a raised centre, its rim normals leaning outward so the
  // edge shades apart from the ground.
  MeshBuilder builder;
  const uint32_t center = builder.AddVertex({0, kTop, 0}, {0, 1, 0}, {0.5f, 0.5f});
  for (uint32_t j = 0; j < kSlices; ++j) {
    const float angle = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(kSlices);
    float radius = 0.5f;
    for (size_t k = 0; k < amplitude.size(); ++k) {
      radius -= amplitude[k] * (0.5f + 0.5f * std::sin(static_cast<float>(k + 2) * angle + phase[k]));
    }
    const glm::vec3 direction{std::cos(angle), 0.0f, std::sin(angle)};
    const glm::vec3 rim = direction * radius;
    builder.AddVertex(rim + glm::vec3(0, kRim, 0), glm::normalize(direction * 0.5f + glm::vec3(0, 1, 0)),
                      {0.5f + rim.x, 0.5f + rim.z});
  }
  for (uint32_t j = 0; j < kSlices; ++j) builder.AddTriangle(center, center + 1 + (j + 1) % kSlices, center + 1 + j);
  return builder.Build();
}

}  // namespace engine
