/*
 * Turns placed glyphs and underlines into coloured quads, leaving positions in box units and
 * scaling atlas pixels to texture coordinates.
 */
#include "engine/ui/text_quads.h"

namespace engine {
namespace {

std::array<glm::vec2, 4> BoxCorners(glm::vec2 topLeft, glm::vec2 bottomRight) {
  return {topLeft, glm::vec2{bottomRight.x, topLeft.y}, bottomRight, glm::vec2{topLeft.x, bottomRight.y}};
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

std::vector<TextQuad> TextQuads(const TextLayout& layout, const Image& atlas, const Color& labelColor,
                                const Color& tint) {
  auto colorOf = [&](const std::optional<Color>& own) {
    // The tag's own alpha is dropped: a red tag on a label of alpha 0.5, under a tint of alpha
    // 0.5, is drawn at 0.25.
    const Color chosen = own ? Color{own->r, own->g, own->b, own->a * labelColor.a} : labelColor;
    return Multiply(chosen, tint);
  };
  std::vector<TextQuad> quads;
  quads.reserve(layout.glyphs.size() + layout.underlines.size());
  // The atlas must be the image the layout was made with; pixel 64 of a 256 wide one becomes 0.25.
  const glm::vec2 atlasSize{static_cast<float>(atlas.width), static_cast<float>(atlas.height)};
  for (const PlacedGlyph& glyph : layout.glyphs) {
    quads.push_back({BoxCorners(glyph.rect.min, glyph.rect.max),
                     BoxCorners(glyph.atlasMin / atlasSize, glyph.atlasMax / atlasSize), colorOf(glyph.color), true});
  }
  for (const TextUnderline& line : layout.underlines) {
    quads.push_back({BoxCorners(line.rect.min, line.rect.max), {}, colorOf(line.color), false});
  }
  return quads;
}

}  // namespace engine
