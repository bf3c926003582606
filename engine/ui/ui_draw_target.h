#pragma once
// Where graphics put their quads each frame: the screen-space draw list the
// renderer draws, in pixels with the origin at the top-left.
#include <array>
#include <memory>

#include "engine/render/draw_list_2d.h"
#include "engine/ui/ui_space.h"

namespace engine {

class UiDrawTarget {
 public:
  UiDrawTarget(DrawList2D& list, float screenHeight) : list_(list), screenHeight_(screenHeight) {}

  // Adds a quad given in an element's own space (y up); texture nullptr is plain colour.
  void AddQuad(const UiSpace& space, const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
               const Color& color, const std::shared_ptr<const Image>& texture);

 private:
  DrawList2D& list_;
  float screenHeight_;
};

}  // namespace engine
