#pragma once
// The fonts of the assets folder by name, each opened once with its glyph atlas.
#include <map>
#include <memory>
#include <string>

#include "engine/ui/glyph_atlas.h"

namespace engine {

class FontLibrary {
 public:
  // The font every label uses unless it names another.
  static constexpr const char* kDefaultFont = "fonts/VL-PGothic-Regular.ttf";

  static FontLibrary& Instance();

  // The atlas of a font file of the assets folder; nullptr when it cannot be read, which is
  // logged once. Do not keep the pointer: ask again when needed.
  GlyphAtlas* Get(const std::string& assetName);

 private:
  std::map<std::string, std::unique_ptr<GlyphAtlas>, std::less<>> atlases_;  // null for fonts that failed
};

}  // namespace engine
