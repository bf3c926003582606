/*
 * Keeps one layout together with the inputs that produced it. Get returns a pointer to that stored
 * layout, so a later call with other inputs overwrites what an earlier result points to.
 */
#include "engine/ui/text_layout_cache.h"

#include "engine/ui/font_library.h"

namespace engine {

bool TextLayoutCache::Matches(const std::string& text, bool richText, const TextLayoutSettings& settings,
                              const std::string& fontName, uint64_t generation) const {
  return generation == generation_ && richText == richText_ && settings == settings_ && fontName == fontName_ &&
         text == text_;
}

TextLayoutCache::Result TextLayoutCache::Get(const std::string& text, bool richText, const TextLayoutSettings& settings,
                                             const std::string& fontName) {
  GlyphAtlas* atlas = FontLibrary::Instance().Get(fontName);
  if (!atlas) return {};
  if (!Matches(text, richText, settings, fontName, atlas->generation())) {
    const std::vector<TextRun> runs = richText ? ParseRichText(text) : PlainTextRuns(text);
    // An atlas emptied half-way through voids the glyphs placed before; the second
    // pass starts on the fresh atlas.
    for (int pass = 0; pass < 2; ++pass) {
      // Layout requests glyphs from the atlas, so the generation can move during the call.
      const uint64_t before = atlas->generation();
      layout_ = LayoutText(runs, settings, *atlas);
      if (atlas->generation() == before) break;
    }
    text_ = text;
    richText_ = richText;
    settings_ = settings;
    fontName_ = fontName;
    // Read after the layout: if it went from 3 to 4 on the way, keeping 3 would force another
    // layout on the next call.
    generation_ = atlas->generation();
  }
  return {&layout_, atlas->image()};
}

}  // namespace engine
