#pragma once
// The quads of a laid-out text, in its box (from the top-left, y down), ready
// to be mapped into a screen-space or world-space draw list.
#include <array>
#include <vector>

#include "engine/render/image.h"
#include "engine/ui/text_layout.h"

namespace engine {

struct TextQuad {
  std::array<glm::vec2, 4> corners;  // top-left, top-right, bottom-right, bottom-left
  std::array<glm::vec2, 4> uvs;      // in the atlas; unused when not textured
  Color color;
  bool textured;  // glyphs sample the atlas; underlines are plain
};

// Glyphs, then underlines. A colour tag replaces the label's colour but keeps its alpha;
// the tint multiplies all.
std::vector<TextQuad> TextQuads(const TextLayout& layout, const Image& atlas, const Color& labelColor,
                                const Color& tint);

}  // namespace engine
