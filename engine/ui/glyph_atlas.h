#pragma once
// The glyphs of one font, rasterised on first use into a shared RGBA image
// (white with the coverage in alpha) that text quads sample.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/platform/font.h"
#include "engine/render/image.h"
#include "engine/ui/glyph_source.h"
#include "engine/ui/shelf_packer.h"

namespace engine {

class GlyphAtlas : public GlyphSource {
 public:
  explicit GlyphAtlas(std::unique_ptr<Font> font);

  GlyphInfo Glyph(char32_t codePoint, int pixelSize, bool bold) override;
  FontLineMetrics LineMetrics(int pixelSize, bool bold) override;

  // The image glyph positions refer to. New glyphs are written into its free room; growing
  // or emptying the atlas replaces it, so quads made earlier keep sampling what they expect.
  std::shared_ptr<const Image> image() const { return image_; }
  // Changes when the atlas was emptied to make room: glyph positions from before are void.
  uint64_t generation() const { return generation_; }
  size_t glyphCount() const { return glyphs_.size(); }

 private:
  GlyphInfo Store(const GlyphBitmap& bitmap);
  bool Grow();
  void Empty();

  std::unique_ptr<Font> font_;
  std::shared_ptr<Image> image_;
  ShelfPacker packer_;
  std::unordered_map<uint64_t, GlyphInfo> glyphs_;
  std::unordered_map<uint32_t, FontLineMetrics> lines_;
  uint64_t generation_ = 1;
};

}  // namespace engine
