#pragma once
// Draws the frame's world-space triangles (world labels) inside the scene, through
// each camera: after the transparent meshes and particles, hidden where the scene is
// nearer, blended and seen from both sides.
#include "engine/render/gl_texture_cache.h"
#include "engine/render/gl_textured_triangles.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_stats.h"

namespace engine {

class GlWorldOverlayPass {
 public:
  GlWorldOverlayPass();

  // Fills the buffers with the frame's world triangles; once per frame, before drawing.
  void Upload(const RenderFrame& frame);
  // Blends the triangles into the scene as one camera sees it.
  void Draw(const RenderFrame& frame, const CameraView& camera, GlTextureCache& textures, RenderStats& stats);

 private:
  GlTexturedTriangles triangles_;
  GLint viewProjection_;
};

}  // namespace engine
