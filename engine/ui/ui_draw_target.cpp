/*
 * Maps element-space corners to the screen and appends them to the draw list, skipping fully
 * transparent quads.
 */
#include "engine/ui/ui_draw_target.h"

namespace engine {

void UiDrawTarget::AddQuad(const UiSpace& space, const std::array<glm::vec2, 4>& corners,
                           const std::array<glm::vec2, 4>& uvs, const Color& color,
                           const std::shared_ptr<const Image>& texture) {
  if (color.a <= 0.0f) return;
  Vertex2D vertices[4];
  for (size_t i = 0; i < 4; ++i) {
    const glm::vec2 screen = space.ToScreen(corners[i]);
    // Flips y to a top-left origin: 1000 on a 1080 high screen becomes 80.
    vertices[i] = {{screen.x, screenHeight_ - screen.y}, uvs[i], color};
  }
  list_.AddQuad(vertices, texture);
}

}  // namespace engine
