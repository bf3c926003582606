#pragma once
// Draws the frame's particles as camera-facing quads, one instanced call per material.
#include "engine/render/gl_program.h"
#include "engine/render/gl_stream_buffer.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_stats.h"

namespace engine {

class GlParticlePass {
 public:
  GlParticlePass();
  GlParticlePass(const GlParticlePass&) = delete;
  GlParticlePass& operator=(const GlParticlePass&) = delete;
  ~GlParticlePass();

  // Fills the instance buffer with the frame's particles; once per frame, before drawing.
  void Upload(const RenderFrame& frame);
  // Blends the particles over the scene as one camera sees it.
  void Draw(const RenderFrame& frame, const CameraView& camera, GlTextureCache& textures, RenderStats& stats);

 private:
  GlProgram program_;
  GLint viewProjection_, cameraRight_, cameraUp_, hasTexture_;
  GLuint vertexArray_ = 0;
  GLuint corners_ = 0;
  GlStreamBuffer instances_;
};

}  // namespace engine
