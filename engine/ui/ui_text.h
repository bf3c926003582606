#pragma once
// A text label in its element's rectangle, with the rich-text tags of
// rich_text.h, alignment and line wrapping; links in the text can be found
// under the pointer.
#include <string>

#include "engine/data/prefabs.h"
#include "engine/ui/font_library.h"
#include "engine/ui/text_layout_cache.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class UiText : public UiGraphic {
 public:
  std::string text;
  AssetRef font{FontLibrary::kDefaultFont};
  float fontSize = 36.0f;  // canvas units
  TextAlignment alignment = TextAlignment::TopLeft;
  bool wrap = true;
  bool richText = true;

  static void Describe(Fields<UiText>& f);
  void Draw(UiDrawTarget& target) override;

  // The id of the <link=…> under a screen point (pixels, origin bottom-left); empty when none.
  std::string FindLinkAt(glm::vec2 screenPoint);
  // The text as laid out for the element's current rectangle; nullptr without a font or rectangle.
  const TextLayout* layout();

 private:
  TextLayoutCache::Result Layout();
  // A point of the layout's box (from the top-left, y down) in the element's own space.
  glm::vec2 ToLocal(glm::vec2 boxPoint) const;

  TextLayoutCache cache_;
};

}  // namespace engine
