#pragma once
// Draws the user interface's screen-space triangles over the 3D scene, in order.
#include "engine/render/draw_list_2d.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_stream_buffer.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/render_stats.h"

namespace engine {

class GlOverlayPass {
 public:
  GlOverlayPass();
  GlOverlayPass(const GlOverlayPass&) = delete;
  GlOverlayPass& operator=(const GlOverlayPass&) = delete;
  ~GlOverlayPass();

  // Blends the list over whatever is drawn, on a screen of size pixels.
  void Draw(const DrawList2D& list, glm::ivec2 size, GlTextureCache& textures, RenderStats& stats);

 private:
  GlProgram program_;
  GLint screenSize_;
  GLuint vertexArray_ = 0;
  GlStreamBuffer vertices_;
  GlStreamBuffer indices_{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace engine
