#pragma once
// Draws the user interface's screen-space triangles over the 3D scene, in order.
#include "engine/render/draw_list_2d.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/gl_textured_triangles.h"
#include "engine/render/render_stats.h"

namespace engine {

class GlOverlayPass {
 public:
  GlOverlayPass();

  // Blends the list over whatever is drawn, on a screen of size pixels.
  void Draw(const DrawList2D& list, glm::ivec2 size, GlTextureCache& textures, RenderStats& stats);

 private:
  GlTexturedTriangles triangles_;
  GLint screenSize_;
};

}  // namespace engine
