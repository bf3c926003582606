#pragma once
// Where text layout gets its glyph measures from: a font's glyph atlas, or a
// stand-in in tests.
#include <glm/vec2.hpp>

#include "engine/platform/font.h"

namespace engine {

// One glyph as placed in an atlas; all values in pixels at the size it was asked for.
struct GlyphInfo {
  float advance = 0.0f;
  glm::vec2 offset{0.0f};         // from the pen on the baseline to the bitmap's top-left, y down
  glm::vec2 size{0.0f};           // of the bitmap; zero for glyphs with no ink
  glm::vec2 atlasPosition{0.0f};  // top-left of the bitmap in the atlas image
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // The glyph of a code point at a pixel size.
  virtual GlyphInfo Glyph(char32_t codePoint, int pixelSize, bool bold) = 0;
  virtual FontLineMetrics LineMetrics(int pixelSize, bool bold) = 0;
};

}  // namespace engine
