/*
 * Renders glyphs on demand and caches where they lie in one image. Glyph answers from the cache or
 * passes a new bitmap to Store, which asks the packer for room, then tries Grow up to the largest
 * size and, as a last step, Empty. Image, packer and cached positions must stay in step: Grow
 * keeps the positions valid, Empty drops them.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kFirstSize = 512;
constexpr int kLargestSize = 2048;
constexpr int kPadding = 1;  // empty pixels around each glyph so that filtering never reads a neighbour

// Packs a glyph's identity without overlap: the code point in bits 0 to 20, enough for all of
// Unicode, the size in bits 21 to 39 and bold in bit 40. The size must therefore lie between 0 and
// 524287.
uint64_t GlyphKey(char32_t codePoint, int pixelSize, bool bold) {
  return static_cast<uint64_t>(codePoint) | (static_cast<uint64_t>(pixelSize) << 21) |
         (static_cast<uint64_t>(bold) << 40);
}

uint32_t LineKey(int pixelSize, bool bold) { return static_cast<uint32_t>(pixelSize) << 1 | (bold ? 1u : 0u); }

}  // namespace

GlyphAtlas::GlyphAtlas(std::unique_ptr<Font> font)
    : font_(std::move(font)),
      image_(std::make_shared<Image>(kFirstSize, kFirstSize)),
      packer_(kFirstSize, kFirstSize) {}

FontLineMetrics GlyphAtlas::LineMetrics(int pixelSize, bool bold) {
  const uint32_t key = LineKey(pixelSize, bold);
  if (auto it = lines_.find(key); it != lines_.end()) return it->second;
  return lines_[key] = font_->LineMetrics(pixelSize, bold);
}

GlyphInfo GlyphAtlas::Glyph(char32_t codePoint, int pixelSize, bool bold) {
  const uint64_t key = GlyphKey(codePoint, pixelSize, bold);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  const GlyphInfo glyph = Store(font_->RenderGlyph(codePoint, pixelSize, bold));
  // Entered only after Store returns, because Store may call Empty, which clears this map; the new
  // entry then survives.
  glyphs_[key] = glyph;
  return glyph;
}

// Copies a bitmap into free room of the image, growing or emptying it when full.
GlyphInfo GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  GlyphInfo glyph;
  glyph.advance = static_cast<float>(bitmap.advance);
  glyph.offset = {static_cast<float>(bitmap.offsetX), static_cast<float>(bitmap.offsetY)};
  // No ink, as for a space: the advance still counts, but no room is taken.
  if (bitmap.width == 0 || bitmap.height == 0) return glyph;
  const int width = bitmap.width + 2 * kPadding, height = bitmap.height + 2 * kPadding;
  std::optional<glm::ivec2> corner = packer_.Place(width, height);
  while (!corner && Grow()) corner = packer_.Place(width, height);
  if (!corner) {
    Empty();
    corner = packer_.Place(width, height);
    if (!corner) return glyph;  // larger than the whole atlas: drawn as nothing
  }
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      uint8_t* pixel = image_->Pixel(corner->x + kPadding + x, corner->y + kPadding + y);
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = bitmap.coverage[static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(x)];
    }
  }
  ++image_->version;
  glyph.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  glyph.atlasPosition = {static_cast<float>(corner->x + kPadding), static_cast<float>(corner->y + kPadding)};
  return glyph;
}

// Doubles both sides, keeping every glyph where it is; false at the largest size.
bool GlyphAtlas::Grow() {
  // The image is square, so its width stands for both sides; the steps are 512, 1024 and 2048.
  if (image_->width >= kLargestSize) return false;
  auto image = std::make_shared<Image>(image_->width * 2, image_->height * 2);
  const size_t rowBytes = static_cast<size_t>(image_->width) * 4;
  for (int y = 0; y < image_->height; ++y) {
    // Copied row by row, because a row of the new image is twice as long.
    std::memcpy(image->Pixel(0, y), &image_->rgba[static_cast<size_t>(y) * rowBytes], rowBytes);
  }
  image->version = image_->version + 1;
  image_ = std::move(image);
  packer_.Resize(image_->width, image_->height);
  return true;
}

void GlyphAtlas::Empty() {
  Log::Warning("ui: the glyph atlas is full and starts again empty; texts are laid out anew");
  // The cached positions must go along with the image and the packer's contents; lines_ stays,
  // since line metrics refer to no position.
  glyphs_.clear();
  auto image = std::make_shared<Image>(image_->width, image_->height);
  image->version = image_->version + 1;
  image_ = std::move(image);
  packer_.Reset();
  ++generation_;
}

}  // namespace engine
