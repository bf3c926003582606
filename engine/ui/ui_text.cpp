/*
 * Lays text out in the element's rectangle, then turns its glyphs into quads to draw or a screen
 * point into a link id. Both go through Layout, which asks the cache with the current settings and
 * returns an empty result for empty text or an element not laid out, so callers test the layout
 * pointer first.
 */
#include "engine/ui/ui_text.h"

#include "engine/ui/text_quads.h"

namespace engine {

void UiText::Describe(Fields<UiText>& f) {
  DescribeGraphic(f);
  f.Field("text", &UiText::text)
      .Field("font", &UiText::font)
      .Field("fontSize", &UiText::fontSize)
      .Field("alignment", &UiText::alignment)
      .Field("wrap", &UiText::wrap)
      .Field("richText", &UiText::richText);
}

TextLayoutCache::Result UiText::Layout() {
  if (!laidOut() || text.empty()) return {};
  const TextLayoutSettings settings{fontSize, space().canvasScale, space().rect.size(), alignment, wrap};
  return cache_.Get(text, richText, settings, font.name.empty() ? FontLibrary::kDefaultFont : font.name);
}

const TextLayout* UiText::layout() { return Layout().layout; }

glm::vec2 UiText::ToLocal(glm::vec2 boxPoint) const {
  const Rect2& r = space().rect;
  return {r.min.x + boxPoint.x, r.max.y - boxPoint.y};
}

void UiText::Draw(UiDrawTarget& target) {
  const TextLayoutCache::Result result = Layout();
  if (!result.layout) return;
  for (TextQuad& quad : TextQuads(*result.layout, *result.atlas, color, tint())) {
    for (glm::vec2& corner : quad.corners) corner = ToLocal(corner);
    target.AddQuad(space(), quad.corners, quad.uvs, quad.color, quad.textured ? result.atlas : nullptr);
  }
}

std::string UiText::FindLinkAt(glm::vec2 screenPoint) {
  const TextLayout* laidOut = layout();
  if (!laidOut) return {};
  const glm::vec2 local = space().FromScreen(screenPoint);
  const Rect2& r = space().rect;
  // The reverse of ToLocal: with r.min.x -50 and r.max.y 20, local (-40, 5) becomes box point (10,
  // 15).
  return laidOut->FindLink({local.x - r.min.x, r.max.y - local.y});
}

}  // namespace engine
