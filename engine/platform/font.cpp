/*
 * Opens a font from memory and renders single glyphs as alpha coverage cut to their inked box. One
 * face serves all sizes and styles, so LineMetrics and RenderGlyph both call Select before they
 * ask it anything. That makes them change shared state: one Font must not be used from two threads
 * at once.
 */
#include "engine/platform/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

struct Font::Handle {
  TTF_Font* font = nullptr;
};

namespace {

constexpr int kOpenSize = 32;  // any size works: Select sets the real one before each use

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  const auto* row =
      static_cast<const uint8_t*>(surface.pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface.pitch);
  // Copies the four bytes out, then isolates alpha: with mask 0xFF000000 and shift 24, pixel
  // 0x80FFFFFF gives 128.
  Uint32 pixel;
  SDL_memcpy(&pixel, row + static_cast<size_t>(x) * 4, sizeof(pixel));
  return static_cast<uint8_t>((pixel & surface.format->Amask) >> surface.format->Ashift);
}

// Pixel bounds with exclusive right and bottom edges.
struct PixelBox {
  int left, top, right, bottom;
  // Checking the width is enough, since InkedBox moves all four edges together.
  bool empty() const { return right <= left; }
};

// The smallest box holding every covered pixel.
PixelBox InkedBox(const SDL_Surface& surface) {
  // Starts inside out, so a surface without ink keeps right at 0 and counts as empty.
  int left = surface.w, top = surface.h, right = 0, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  return {left, top, right, bottom};
}

}  // namespace

std::unique_ptr<Font> Font::FromBytes(std::vector<unsigned char> bytes, const std::string& name) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error("font: the font library does not start: " + std::string(TTF_GetError()));
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font(std::move(bytes)));
  // SDL reads this memory in place, so it must be the font's own bytes_, which are not changed
  // afterwards. The 1 below lets SDL_ttf close the source along with the face.
  SDL_RWops* source = SDL_RWFromConstMem(font->bytes_.data(), static_cast<int>(font->bytes_.size()));
  font->handle_->font = source ? TTF_OpenFontRW(source, 1, kOpenSize) : nullptr;
  if (!font->handle_->font) {
    Log::Error("font: \"" + name + "\" is not a usable font: " + std::string(TTF_GetError()));
    return nullptr;
  }
  // Matches the size the face was opened at, so Select can skip a first request for 32.
  font->pixelSize_ = kOpenSize;
  return font;
}

Font::Font(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)), handle_(std::make_unique<Handle>()) {}

Font::~Font() {
  // Runs before the members go, so the face closes while its bytes still exist. A font that failed
  // to open has none to close.
  if (handle_->font) TTF_CloseFont(handle_->font);
}

void Font::Select(int pixelSize, bool bold) {
  if (pixelSize != pixelSize_) {
    TTF_SetFontSize(handle_->font, pixelSize);
    pixelSize_ = pixelSize;
  }
  if (bold != bold_) {
    TTF_SetFontStyle(handle_->font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    bold_ = bold;
  }
}

FontLineMetrics Font::LineMetrics(int pixelSize, bool bold) {
  Select(pixelSize, bold);
  // SDL_ttf gives the descent as a negative number; -8 becomes 8.
  return {TTF_FontAscent(handle_->font), -TTF_FontDescent(handle_->font), TTF_FontLineSkip(handle_->font)};
}

GlyphBitmap Font::RenderGlyph(char32_t codePoint, int pixelSize, bool bold) {
  Select(pixelSize, bold);
  GlyphBitmap glyph;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (TTF_GlyphMetrics32(handle_->font, codePoint, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0) return glyph;
  // The colour does not matter, as only alpha is read back.
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(handle_->font, codePoint, SDL_Color{255, 255, 255, 255});
  // The advance is already filled in, so a space still moves the pen.
  if (!surface) return glyph;  // nothing to draw (a space)
  SDL_LockSurface(surface);
  const PixelBox box = InkedBox(*surface);
  if (!box.empty()) {
    // The surface's top row is the line's top, the ascent above the baseline; a glyph
    // reaching left of the pen is drawn shifted right by that much.
    glyph.width = box.right - box.left;
    glyph.height = box.bottom - box.top;
    // With minX -2 and ink from column 0 the offset is -2; with minX 3 and ink from column 3 it
    // stays 3.
    glyph.offsetX = box.left + std::min(minX, 0);
    // Ink from row 8 under an ascent of 30 gives -22, which is 22 pixels above the baseline.
    glyph.offsetY = box.top - TTF_FontAscent(handle_->font);
    glyph.coverage.reserve(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) glyph.coverage.push_back(AlphaAt(*surface, x, y));
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return glyph;
}

}  // namespace engine
