#pragma once
// A TrueType font rasterised with SDL2_ttf: line metrics and single glyphs as
// coverage bitmaps, at any pixel size, regular or bold.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One glyph's coverage, trimmed to its inked box.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int offsetX = 0;                // from the pen position to the first column, pixels
  int offsetY = 0;                // from the baseline to the first row, pixels, downward positive
  int advance = 0;                // how far the pen moves after this glyph
  std::vector<uint8_t> coverage;  // width * height bytes, top row first
};

// Vertical measures of a font at one size, in pixels.
struct FontLineMetrics {
  int ascent = 0;    // above the baseline
  int descent = 0;   // below the baseline, positive
  int lineSkip = 0;  // distance between two baselines
};

class Font {
 public:
  // Opens a font from the bytes of a .ttf file; nullptr (and a log line naming it) when they are no font.
  static std::unique_ptr<Font> FromBytes(std::vector<unsigned char> bytes, const std::string& name);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // Line measures at a pixel size.
  FontLineMetrics LineMetrics(int pixelSize, bool bold);
  // Renders one code point; a glyph the font lacks comes out as the font's missing-glyph box.
  GlyphBitmap RenderGlyph(char32_t codePoint, int pixelSize, bool bold);

 private:
  struct Handle;
  explicit Font(std::vector<unsigned char> bytes);
  // Sets the size and style of the one underlying face when they differ from the last call.
  void Select(int pixelSize, bool bold);

  std::vector<unsigned char> bytes_;  // the face reads from this memory for its whole life
  std::unique_ptr<Handle> handle_;
  int pixelSize_ = 0;
  bool bold_ = false;
};

}  // namespace engine
