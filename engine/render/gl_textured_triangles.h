#pragma once
// Indexed triangles refilled from the CPU every frame, each vertex with a position,
// a texture coordinate and a colour, drawn as colour times texture. The screen overlay
// and the world labels share it and differ only in their vertex type and vertex shader.
#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/gl_stream_buffer.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/image.h"
#include "engine/render/render_stats.h"

namespace engine {

// Where a vertex type keeps its parts; the shader reads them at locations 0, 1 and 2.
struct TexturedVertexLayout {
  GLint positionSize = 0;  // floats
  GLsizei stride = 0;
  size_t positionOffset = 0;
  size_t uvOffset = 0;
  size_t colorOffset = 0;

  template <typename Vertex>
  static TexturedVertexLayout Of() {
    return {static_cast<GLint>(decltype(Vertex::position)::length()), static_cast<GLsizei>(sizeof(Vertex)),
            offsetof(Vertex, position), offsetof(Vertex, uv), offsetof(Vertex, color)};
  }
};

class GlTexturedTriangles {
 public:
  // Compiles the vertex shader with the shared fragment shader; throws std::runtime_error on failure.
  GlTexturedTriangles(const char* vertexShader, const TexturedVertexLayout& layout);
  GlTexturedTriangles(const GlTexturedTriangles&) = delete;
  GlTexturedTriangles& operator=(const GlTexturedTriangles&) = delete;
  ~GlTexturedTriangles();

  // Replaces the triangles: vertices of the layout's type and indices into them.
  template <typename Vertex>
  void Upload(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
    UploadBytes(vertices.data(), vertices.size() * sizeof(Vertex), indices);
  }
  // The uniform location of a name in the vertex shader.
  GLint Location(const char* name) const { return program_.Location(name); }
  // Makes the program and the triangles current for the Draws that follow, until End.
  void Begin() const;
  // Draws indices [first, first + count) with the texture (nullptr: plain colour); a range
  // outside the last upload draws nothing.
  void Draw(const std::shared_ptr<const Image>& texture, uint32_t first, uint32_t count, GlTextureCache& textures,
            RenderStats& stats) const;
  // Unbinds the triangles, so that later buffer bindings leave them alone.
  void End() const { glBindVertexArray(0); }

 private:
  void UploadBytes(const void* vertices, size_t vertexBytes, const std::vector<uint32_t>& indices);

  GlProgram program_;
  GLuint vertexArray_ = 0;
  GlStreamBuffer vertices_;
  GlStreamBuffer indices_{GL_ELEMENT_ARRAY_BUFFER};
  size_t indexCount_ = 0;
};

}  // namespace engine
