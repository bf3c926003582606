/*
 * Uploads the frame's world-space triangles once and draws them again for each camera, changing
 * only the view-projection matrix. Upload and Draw share one test, so a frame without commands
 * neither refills the buffers nor touches GL state. Draw expects the same frame that was last
 * uploaded, since its commands index into those buffers.
 */
#include "engine/render/gl_world_overlay_pass.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

bool HasTriangles(const RenderFrame& frame) { return frame.worldOverlay && !frame.worldOverlay->commands.empty(); }

}  // namespace

// viewProjection_ is declared after triangles_, so the program is already compiled when its
// location is looked up.
GlWorldOverlayPass::GlWorldOverlayPass()
    : triangles_(kVertexShader, TexturedVertexLayout::Of<Vertex3D>()),
      viewProjection_(triangles_.Location("uViewProjection")) {}

void GlWorldOverlayPass::Upload(const RenderFrame& frame) {
  if (HasTriangles(frame)) triangles_.Upload(frame.worldOverlay->vertices, frame.worldOverlay->indices);
}

void GlWorldOverlayPass::Draw(const RenderFrame& frame, const CameraView& camera, GlTextureCache& textures,
                              RenderStats& stats) {
  if (!HasTriangles(frame)) return;
  triangles_.Begin();
  // The vertices are already in world space, so no model matrix takes part.
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(camera.projection * camera.view));
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Glyph quads overlap at their see-through edges: none of them may hide another.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  for (const DrawCommand3D& command : frame.worldOverlay->commands) {
    triangles_.Draw(command.texture, command.firstIndex, command.indexCount, textures, stats);
  }
  // Depth writes are turned back on because a later glClear would otherwise leave the depth buffer
  // as it is.
  glDepthMask(GL_TRUE);
  triangles_.End();
}

}  // namespace engine
