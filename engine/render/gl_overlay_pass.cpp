#include "engine/render/gl_overlay_pass.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  // Pixels with the origin top-left to clip space.
  vec2 unit = aPosition / uScreenSize;
  gl_Position = vec4(unit.x * 2.0 - 1.0, 1.0 - unit.y * 2.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace

GlOverlayPass::GlOverlayPass() : program_(kVertexShader, kFragmentShader), screenSize_(program_.Location("uScreenSize")) {
  program_.Use();
  glUniform1i(program_.Location("uTexture"), 0);
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  vertices_.Bind();
  indices_.Bind();
  const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  glBindVertexArray(0);
}

GlOverlayPass::~GlOverlayPass() { glDeleteVertexArrays(1, &vertexArray_); }

void GlOverlayPass::Draw(const DrawList2D& list, glm::ivec2 size, GlTextureCache& textures, RenderStats& stats) {
  if (list.commands.empty()) return;
  program_.Use();
  glUniform2f(screenSize_, static_cast<float>(size.x), static_cast<float>(size.y));
  glBindVertexArray(vertexArray_);
  vertices_.Upload(list.vertices.data(), list.vertices.size() * sizeof(Vertex2D));
  indices_.Upload(list.indices.data(), list.indices.size() * sizeof(uint32_t));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  for (const DrawCommand2D& command : list.commands) {
    if (command.indexCount == 0 || command.firstIndex + command.indexCount > list.indices.size()) continue;
    const bool clipped = command.clip.z > 0.0f && command.clip.w > 0.0f;
    if (clipped) {
      // The clip is given from the top-left; GL's scissor counts from the bottom-left.
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(command.clip.x), static_cast<GLint>(static_cast<float>(size.y) - command.clip.y - command.clip.w),
                static_cast<GLsizei>(command.clip.z), static_cast<GLsizei>(command.clip.w));
    }
    textures.Bind(command.texture, 0);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(command.firstIndex) * sizeof(uint32_t)));
    stats.Add(command.indexCount / 3, 1);
    if (clipped) glDisable(GL_SCISSOR_TEST);
  }
  glBindVertexArray(0);
}

}  // namespace engine
