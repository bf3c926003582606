#pragma once
// Screen-space triangles that the user interface hands to the renderer each
// frame, drawn in order over the 3D scene. Positions are in pixels with the
// origin at the top-left corner of the window; texture coordinate (0, 0) is the
// top-left corner of the image.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/image.h"

namespace engine {

struct Vertex2D {
  glm::vec2 position;
  glm::vec2 uv;
  Color color;
};

struct DrawCommand2D {
  std::shared_ptr<const Image> texture;  // nullptr: plain colour
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  glm::vec4 clip{0.0f, 0.0f, 0.0f, 0.0f};  // x, y, width, height in pixels; zero size: no clipping
};

struct DrawList2D {
  std::vector<Vertex2D> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawCommand2D> commands;

  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
  // Adds a quad of four corners (clockwise from top-left), merging with the last
  // command when it uses the same texture and clip.
  void AddQuad(const Vertex2D (&corners)[4], const std::shared_ptr<const Image>& texture,
               const glm::vec4& clip = {0.0f, 0.0f, 0.0f, 0.0f}) {
    if (commands.empty() || commands.back().texture != texture || commands.back().clip != clip) {
      commands.push_back({texture, static_cast<uint32_t>(indices.size()), 0, clip});
    }
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const Vertex2D& corner : corners) vertices.push_back(corner);
    for (uint32_t offset : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + offset);
    commands.back().indexCount += 6;
  }
};

}  // namespace engine
