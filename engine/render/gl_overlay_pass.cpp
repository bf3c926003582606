/*
 * Uploads a whole 2D draw list once, then draws its commands in list order with depth testing off,
 * so later commands cover earlier ones. Each command brings its own texture, index range and
 * optional clip rectangle.
 */
#include "engine/render/gl_overlay_pass.h"

namespace engine {
namespace {

// On an 800x600 screen, pixel (0, 0) maps to (-1, 1) and (800, 600) to (1, -1).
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

}  // namespace

GlOverlayPass::GlOverlayPass()
    : triangles_(kVertexShader, TexturedVertexLayout::Of<Vertex2D>()),
      screenSize_(triangles_.Location("uScreenSize")) {}

void GlOverlayPass::Draw(const DrawList2D& list, glm::ivec2 size, GlTextureCache& textures, RenderStats& stats) {
  if (list.commands.empty()) return;
  triangles_.Upload(list.vertices, list.indices);
  triangles_.Begin();
  glUniform2f(screenSize_, static_cast<float>(size.x), static_cast<float>(size.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  for (const DrawCommand2D& command : list.commands) {
    // A clip without positive width and height means no clipping, not an empty area.
    const bool clipped = command.clip.z > 0.0f && command.clip.w > 0.0f;
    if (clipped) {
      // The clip is given from the top-left; GL's scissor counts from the bottom-left.
      glEnable(GL_SCISSOR_TEST);
      // With a height of 600, a clip at y = 100 that is 50 high starts at 600 - 100 - 50 = 450.
      glScissor(static_cast<GLint>(command.clip.x),
                static_cast<GLint>(static_cast<float>(size.y) - command.clip.y - command.clip.w),
                static_cast<GLsizei>(command.clip.z), static_cast<GLsizei>(command.clip.w));
    }
    triangles_.Draw(command.texture, command.firstIndex, command.indexCount, textures, stats);
    // Switched off after each clipped command so that the next unclipped one draws in full.
    if (clipped) glDisable(GL_SCISSOR_TEST);
  }
  triangles_.End();
}

}  // namespace engine
