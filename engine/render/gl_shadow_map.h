#pragma once
// The depth of shadow casters as the light sees them, drawn before the cameras
// and sampled by the lit shader.
#include <GLES3/gl3.h>

#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_mesh_draw.h"
#include "engine/render/gl_program.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_stats.h"

namespace engine {

class GlShadowMap {
 public:
  GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;
  ~GlShadowMap();

  // Draws the frame's casters into the map (nothing when the light casts no shadows).
  void Render(const RenderFrame& frame, GlMeshCache& meshes, RenderStats& stats);
  // Binds the map for sampling to a texture unit.
  void Bind(GLuint unit) const;

 private:
  void Resize(int size);

  GlProgram program_;
  GlInstanceBuffers instances_;
  GLint viewProjection_ = -1;
  GLuint texture_ = 0;
  GLuint framebuffer_ = 0;
  int size_ = 0;
};

}  // namespace engine
