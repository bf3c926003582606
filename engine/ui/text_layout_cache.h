#pragma once
// A label's last layout, made again only when its text, its settings or its
// font's atlas change. Shared by screen and world-space labels.
#include <memory>
#include <string>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text_layout.h"

namespace engine {

class TextLayoutCache {
 public:
  struct Result {
    const TextLayout* layout = nullptr;  // nullptr when the font cannot be read
    std::shared_ptr<const Image> atlas;  // the image the glyphs' atlas positions refer to
  };

  Result Get(const std::string& text, bool richText, const TextLayoutSettings& settings, const std::string& fontName);

 private:
  bool Matches(const std::string& text, bool richText, const TextLayoutSettings& settings, const std::string& fontName,
               uint64_t generation) const;

  std::string text_;
  bool richText_ = true;
  TextLayoutSettings settings_;
  std::string fontName_;
  uint64_t generation_ = 0;  // of the atlas the layout was made with; 0: none yet
  TextLayout layout_;
};

}  // namespace engine
