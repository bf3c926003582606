/*
 * Runs a frame's passes in a fixed order over one set of mesh and texture caches. Shadows come
 * first because that pass switches framebuffer and viewport; the target is then chosen and
 * cleared, shared buffers are filled, and cameras draw in list order, with the overlay on top.
 * Passes change global GL state, so DrawCamera sets the depth and culling state it needs each
 * time.
 */
#include "engine/render/gpu_renderer.h"

namespace engine {

GpuRenderer::GpuRenderer() {
  // Meshes keep cross(b - a, c - a) outward; seen through our cameras those faces run clockwise.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5 +
  // 1 * 0.5 = 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

RenderStats GpuRenderer::Draw(const RenderFrame& frame, bool keep) {
  RenderStats stats;
  shadows_.Render(frame, meshes_, stats);
  if (keep) {
    target_.Begin(frame.size);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.size.x, frame.size.y);
  }
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  particles_.Upload(frame);
  worldOverlay_.Upload(frame);
  for (const CameraView& camera : frame.cameras) DrawCamera(frame, camera, stats);
  if (frame.overlay) overlay_.Draw(*frame.overlay, frame.size, textures_, stats);
  if (keep) target_.PresentToWindow();
  return stats;
}

void GpuRenderer::DrawCamera(const RenderFrame& frame, const CameraView& camera, RenderStats& stats) {
  // With other flags nothing is cleared, so the camera draws over the colour and depth left by
  // earlier ones.
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearFlags == CameraClearFlags::Depth) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  // Both scene draws use the poses uploaded here, so this must run again for each camera.
  scene_.Upload(camera);
  scene_.Draw(frame, camera, false, meshes_, textures_, shadows_, stats);
  scene_.Draw(frame, camera, true, meshes_, textures_, shadows_, stats);
  particles_.Draw(frame, camera, textures_, stats);
  worldOverlay_.Draw(frame, camera, textures_, stats);
}

void GpuRenderer::ReleaseUnused() {
  meshes_.ReleaseUnused();
  textures_.ReleaseUnused();
}

}  // namespace engine
