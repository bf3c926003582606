#pragma once
// Lays styled runs out in a label's box: line breaks at spaces and between
// CJK characters, alignment, and the boxes of glyphs, underlines and links.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/data/field_codec.h"
#include "engine/ui/glyph_source.h"
#include "engine/ui/rich_text.h"

namespace engine {

enum class TextAlignment {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

template <>
struct EnumNames<TextAlignment> {
  static constexpr std::array<const char*, 9> names{"TopLeft",    "TopCenter",    "TopRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "BottomLeft", "BottomCenter", "BottomRight"};
};

struct TextLayoutSettings {
  float fontSize = 36.0f;      // units
  float pixelsPerUnit = 1.0f;  // screen pixels per unit: glyphs are rasterised at fontSize × this
  glm::vec2 box{0.0f};         // the label's width and height, units
  TextAlignment alignment = TextAlignment::TopLeft;
  bool wrap = true;  // break lines that pass the box's width
  bool operator==(const TextLayoutSettings&) const = default;
};

// A rectangle in the label's box: units from its top-left corner, y down.
struct TextRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

struct PlacedGlyph {
  TextRect rect;
  glm::vec2 atlasMin{0.0f};  // pixels in the atlas image
  glm::vec2 atlasMax{0.0f};
  std::optional<Color> color;  // none: the label's colour
};

struct TextUnderline {
  TextRect rect;
  std::optional<Color> color;
};

struct TextLink {
  std::string id;
  TextRect rect;  // one per line the link covers
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextUnderline> underlines;
  std::vector<TextLink> links;
  glm::vec2 extent{0.0f};  // width of the widest line, height of all lines

  // The id of the link whose area holds a point of the box; empty when none does.
  std::string FindLink(glm::vec2 point) const;
};

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, GlyphSource& glyphs);

}  // namespace engine
