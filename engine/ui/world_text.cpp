/*
 * Draws text labels as quads in the 3D world. Enabling a label puts it on a shared roster, from
 * which the UI system takes the labels to draw. Draw gets the text's layout from the label's
 * cache, centres the box on the object and carries each corner to world space through the object's
 * transform.
 */
#include "engine/ui/world_text.h"

#include "engine/ui/component_roster.h"
#include "engine/ui/text_quads.h"

namespace engine {
namespace {

// Glyphs are rasterised at this many pixels per font size, whatever the distance.
constexpr float kPixelsPerFontSize = 64.0f;

ComponentRoster<WorldText>& Registry() {
  static ComponentRoster<WorldText> labels;
  return labels;
}

}  // namespace

void WorldText::Describe(Fields<WorldText>& f) {
  f.Field("text", &WorldText::text)
      .Field("font", &WorldText::font)
      .Field("fontSize", &WorldText::fontSize)
      .Field("size", &WorldText::size)
      .Field("color", &WorldText::color)
      .Field("alignment", &WorldText::alignment)
      .Field("wrap", &WorldText::wrap)
      .Field("richText", &WorldText::richText);
}

void WorldText::OnEnable() { Registry().Add(*this); }

void WorldText::OnDisable() { Registry().Remove(*this); }

std::vector<WorldText*> WorldText::Enabled() { return Registry().Resolve(); }

void WorldText::Draw(WorldDrawList& list) {
  if (text.empty() || fontSize <= 0.0f) return;
  // The scale is pixels per world unit: font size 2 gives 32, so 64 pixels again. The return above
  // keeps the divisor positive.
  const TextLayoutSettings settings{fontSize, kPixelsPerFontSize / fontSize, size, alignment, wrap};
  const TextLayoutCache::Result result =
      cache_.Get(text, richText, settings, font.name.empty() ? FontLibrary::kDefaultFont : font.name);
  if (!result.layout) return;
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  for (const TextQuad& quad : TextQuads(*result.layout, *result.atlas, color, Color::White())) {
    std::array<Vertex3D, 4> corners;
    for (size_t i = 0; i < 4; ++i) {
      const glm::vec2 box = quad.corners[i];
      // Box points run down from the top-left corner: for a 10 by 2 box, (0, 0) becomes (-5, 1).
      const glm::vec4 local{box.x - size.x * 0.5f, size.y * 0.5f - box.y, 0.0f, 1.0f};
      corners[i] = {glm::vec3(toWorld * local), quad.uvs[i], quad.color};
    }
    list.AddQuad(corners, quad.textured ? result.atlas : nullptr);
  }
}

}  // namespace engine
