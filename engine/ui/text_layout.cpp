#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr int kSmallestPixelSize = 1;
constexpr int kLargestPixelSize = 400;

// One character with its style and measures, in units.
struct Shaped {
  char32_t code;
  const TextStyle* style;
  int pixelSize;
  GlyphInfo glyph;  // pixels
  float advance;    // units
};

// The characters [begin, end) of one line, and its measures in units.
struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0.0f;
  float ascent = 0.0f;
  float height = 0.0f;
  float top = 0.0f;
  float left = 0.0f;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

int PixelSize(const TextStyle& style, const TextLayoutSettings& settings) {
  const float pixels = style.size.Resolve(settings.fontSize) * settings.pixelsPerUnit;
  return std::clamp(static_cast<int>(std::lround(pixels)), kSmallestPixelSize, kLargestPixelSize);
}

std::vector<Shaped> Shape(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, GlyphSource& glyphs) {
  std::vector<Shaped> shaped;
  for (const TextRun& run : runs) {
    const int pixelSize = PixelSize(run.style, settings);
    for (char32_t code : DecodeUtf8(run.text)) {
      if (code == U'\r') continue;
      const GlyphInfo glyph = code == U'\n' ? GlyphInfo{} : glyphs.Glyph(code, pixelSize, run.style.bold);
      shaped.push_back({code, &run.style, pixelSize, glyph, glyph.advance / settings.pixelsPerUnit});
    }
  }
  return shaped;
}

float AdvanceOf(const std::vector<Shaped>& chars, size_t begin, size_t end) {
  float width = 0.0f;
  for (size_t i = begin; i < end; ++i) width += chars[i].advance;
  return width;
}

// Greedy breaking: at line feeds, and where a visible character would pass the width,
// after the last space or CJK character of the line, else right before that character.
std::vector<Line> BreakLines(const std::vector<Shaped>& chars, float wrapWidth) {
  std::vector<Line> lines;
  size_t start = 0, breakAt = 0;  // breakAt: where the next line may start, if after start
  float width = 0.0f;
  for (size_t i = 0; i < chars.size(); ++i) {
    const Shaped& c = chars[i];
    if (c.code == U'\n') {
      lines.push_back({start, i});
      start = i + 1;
      width = 0.0f;
      continue;
    }
    if (BreaksAnywhere(c.code)) breakAt = i;
    while (wrapWidth > 0.0f && !IsSpace(c.code) && i > start && width + c.advance > wrapWidth) {
      const size_t end = breakAt > start ? breakAt : i;
      lines.push_back({start, end});
      start = end;
      width = AdvanceOf(chars, start, i);
    }
    width += c.advance;
    if (IsSpace(c.code) || BreaksAnywhere(c.code)) breakAt = i + 1;
  }
  lines.push_back({start, chars.size()});
  return lines;
}

// The distance a line of this style takes: the font's, or the one its line-height tag gives.
float LineHeightOf(const TextStyle& style, float lineSkip) {
  if (!style.lineHeight) return lineSkip;
  return style.lineHeight->percent ? lineSkip * style.lineHeight->value / 100.0f : style.lineHeight->value;
}

// Sets a line's width (trailing spaces left out), ascent and height from its characters;
// an empty line takes the measures of the line feed that ends it, else of the label's size.
void MeasureLine(Line& line, const std::vector<Shaped>& chars, const TextLayoutSettings& settings,
                 GlyphSource& glyphs) {
  const float ppu = settings.pixelsPerUnit;
  auto include = [&](int pixelSize, const TextStyle& style) {
    const FontLineMetrics metrics = glyphs.LineMetrics(pixelSize, style.bold);
    line.ascent = std::max(line.ascent, static_cast<float>(metrics.ascent) / ppu);
    line.height = std::max(line.height, LineHeightOf(style, static_cast<float>(metrics.lineSkip) / ppu));
  };
  for (size_t i = line.begin; i < line.end; ++i) include(chars[i].pixelSize, *chars[i].style);
  if (line.begin == line.end) {
    static const TextStyle kPlain;
    if (line.end < chars.size()) include(chars[line.end].pixelSize, *chars[line.end].style);
    else include(PixelSize(kPlain, settings), kPlain);
  }
  size_t visibleEnd = line.end;
  while (visibleEnd > line.begin && IsSpace(chars[visibleEnd - 1].code)) --visibleEnd;
  line.width = AdvanceOf(chars, line.begin, visibleEnd);
}

// Places the lines in the box by the alignment.
glm::vec2 AlignLines(std::vector<Line>& lines, const TextLayoutSettings& settings) {
  glm::vec2 extent{0.0f};
  for (const Line& line : lines) {
    extent.x = std::max(extent.x, line.width);
    extent.y += line.height;
  }
  const int column = static_cast<int>(settings.alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(settings.alignment) / 3;     // 0 top, 1 middle, 2 bottom
  float top = (settings.box.y - extent.y) * static_cast<float>(row) * 0.5f;
  for (Line& line : lines) {
    line.top = top;
    line.left = (settings.box.x - line.width) * static_cast<float>(column) * 0.5f;
    top += line.height;
  }
  return extent;
}

// Adds a box over [left, right) of a line to the last entry when it continues it, else a new one.
template <class Entry, class Same>
void ExtendOrAdd(std::vector<Entry>& entries, size_t lineFirst, Entry entry, Same same) {
  if (entries.size() > lineFirst && same(entries.back()) && entries.back().rect.max.x >= entry.rect.min.x - 1e-4f) {
    entries.back().rect.max.x = entry.rect.max.x;
  } else {
    entries.push_back(std::move(entry));
  }
}

void PlaceLine(const Line& line, const std::vector<Shaped>& chars, float ppu, TextLayout& layout) {
  const float baseline = line.top + line.ascent;
  float pen = line.left;
  const size_t firstUnderline = layout.underlines.size(), firstLink = layout.links.size();
  for (size_t i = line.begin; i < line.end; ++i) {
    const Shaped& c = chars[i];
    if (c.glyph.size.x > 0.0f && c.glyph.size.y > 0.0f) {
      const glm::vec2 min{pen + c.glyph.offset.x / ppu, baseline + c.glyph.offset.y / ppu};
      layout.glyphs.push_back({{min, min + c.glyph.size / ppu},
                               c.glyph.atlasPosition,
                               c.glyph.atlasPosition + c.glyph.size,
                               c.style->color});
    }
    const float right = pen + c.advance;
    if (c.style->underline) {
      const float em = static_cast<float>(c.pixelSize) / ppu;
      const float y = baseline + em * 0.1f, thickness = std::max(1.0f / ppu, em * 0.06f);
      ExtendOrAdd(layout.underlines, firstUnderline, TextUnderline{{{pen, y}, {right, y + thickness}}, c.style->color},
                  [&](const TextUnderline& u) { return u.color == c.style->color; });
    }
    if (!c.style->link.empty()) {
      ExtendOrAdd(layout.links, firstLink, TextLink{c.style->link, {{pen, line.top}, {right, line.top + line.height}}},
                  [&](const TextLink& l) { return l.id == c.style->link; });
    }
    pen = right;
  }
}

}  // namespace

std::string TextLayout::FindLink(glm::vec2 point) const {
  for (const TextLink& link : links) {
    if (link.rect.Contains(point)) return link.id;
  }
  return {};
}

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, GlyphSource& glyphs) {
  const std::vector<Shaped> chars = Shape(runs, settings, glyphs);
  std::vector<Line> lines = BreakLines(chars, settings.wrap ? settings.box.x : 0.0f);
  for (Line& line : lines) MeasureLine(line, chars, settings, glyphs);
  TextLayout layout;
  layout.extent = AlignLines(lines, settings);
  for (const Line& line : lines) PlaceLine(line, chars, settings.pixelsPerUnit, layout);
  return layout;
}

}  // namespace engine
