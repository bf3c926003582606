#pragma once
// Draws gathered frames with OpenGL ES 3 on the context current on this thread:
// shadow map, then every camera (opaque, transparent, particles, world labels), then
// the overlay, straight into the window, or into an off-screen picture that is then
// copied to the window when frames must stay readable afterwards.
#include "engine/render/gl_frame_target.h"
#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_overlay_pass.h"
#include "engine/render/gl_particle_pass.h"
#include "engine/render/gl_scene_pass.h"
#include "engine/render/gl_shadow_map.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/gl_world_overlay_pass.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_stats.h"

namespace engine {

class GpuRenderer {
 public:
  // Builds the shaders and buffers; throws std::runtime_error naming what failed.
  GpuRenderer();

  // Draws one frame; with keep, into the off-screen picture that ReadPixels reads.
  RenderStats Draw(const RenderFrame& frame, bool keep);
  // The last frame drawn with keep, top row first.
  Image ReadPixels() const { return target_.Read(); }
  // Waits until the GPU has carried out every command given so far.
  void Finish() const { glFinish(); }
  // Frees GPU copies of meshes and images nobody holds any more.
  void ReleaseUnused();

 private:
  void DrawCamera(const RenderFrame& frame, const CameraView& camera, RenderStats& stats);

  GlMeshCache meshes_;
  GlTextureCache textures_;
  GlFrameTarget target_;
  GlShadowMap shadows_;
  GlScenePass scene_;
  GlParticlePass particles_;
  GlWorldOverlayPass worldOverlay_;
  GlOverlayPass overlay_;
};

}  // namespace engine
