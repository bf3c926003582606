/*
 * Draws ranges of indexed, coloured and textured triangles from two buffers tied together by one
 * vertex array. The constructor records the vertex layout once; each upload then replaces the
 * contents and the index count that Draw checks against. Draw relies on Begin having made the
 * program and vertex array current, and End releases the array.
 */
#include "engine/render/gl_textured_triangles.h"

namespace engine {
namespace {

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

constexpr GLuint kPosition = 0, kUv = 1, kColor = 2;

void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

}  // namespace

GlTexturedTriangles::GlTexturedTriangles(const char* vertexShader, const TexturedVertexLayout& layout)
    : program_(vertexShader, kFragmentShader) {
  // glUniform1i writes to the current program, so Use comes first; unit 0 matches the one Draw
  // binds to.
  program_.Use();
  glUniform1i(program_.Location("uTexture"), 0);
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  // Each attribute pointer records the vertex buffer bound at that moment, and the vertex array
  // records the index buffer. Later uploads refill the same buffer names, so this setup stays
  // valid.
  vertices_.Bind();
  indices_.Bind();
  for (GLuint attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(kPosition, layout.positionSize, GL_FLOAT, GL_FALSE, layout.stride,
                        Offset(layout.positionOffset));
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, layout.stride, Offset(layout.uvOffset));
  glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, layout.stride, Offset(layout.colorOffset));
  glBindVertexArray(0);
}

GlTexturedTriangles::~GlTexturedTriangles() { glDeleteVertexArrays(1, &vertexArray_); }

void GlTexturedTriangles::UploadBytes(const void* vertices, size_t vertexBytes, const std::vector<uint32_t>& indices) {
  // The index buffer's binding belongs to the vertex array: bind ours before refilling it.
  glBindVertexArray(vertexArray_);
  vertices_.Upload(vertices, vertexBytes);
  indices_.Upload(indices.data(), indices.size() * sizeof(uint32_t));
  glBindVertexArray(0);
  indexCount_ = indices.size();
}

void GlTexturedTriangles::Begin() const {
  program_.Use();
  glBindVertexArray(vertexArray_);
}

void GlTexturedTriangles::Draw(const std::shared_ptr<const Image>& texture, uint32_t first, uint32_t count,
                               GlTextureCache& textures, RenderStats& stats) const {
  // The sum is taken in size_t, so it cannot wrap at 32 bits where size_t is wider. After an
  // upload of 6 indices, first 3 with count 3 passes, while count 4 draws nothing.
  if (count == 0 || static_cast<size_t>(first) + count > indexCount_) return;
  textures.Bind(texture, 0);
  // With an index buffer bound, the last argument is a byte offset into it: first 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 Offset(static_cast<size_t>(first) * sizeof(uint32_t)));
  stats.Add(count / 3, 1);
}

}  // namespace engine
