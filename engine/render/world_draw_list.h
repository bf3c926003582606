#pragma once
// Textured triangles in world space handed to the renderer each frame (the quads
// of world-space labels), drawn inside the scene through every camera: depth
// tested, blended, from both sides. Texture coordinate (0, 0) is an image's top row.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/image.h"

namespace engine {

struct Vertex3D {
  glm::vec3 position;
  glm::vec2 uv;
  Color color;
};

struct DrawCommand3D {
  std::shared_ptr<const Image> texture;  // nullptr: plain colour
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct WorldDrawList {
  std::vector<Vertex3D> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawCommand3D> commands;

  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
  // Adds a quad of four corners in order round its edge, merging with the last command
  // when it uses the same texture.
  void AddQuad(const std::array<Vertex3D, 4>& corners, const std::shared_ptr<const Image>& texture) {
    if (commands.empty() || commands.back().texture != texture) {
      commands.push_back({texture, static_cast<uint32_t>(indices.size()), 0});
    }
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const Vertex3D& corner : corners) vertices.push_back(corner);
    for (uint32_t offset : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + offset);
    commands.back().indexCount += 6;
  }
};

}  // namespace engine
