#pragma once
// Rich-text markup of labels: text broken into runs that share one style.
//
// Tags: <size=120%> or <size=40> (percent of the label's size, or units), <color=#FFDE00>
// and the short <#0000FF> (#RGB, #RGBA, #RRGGBB, #RRGGBBAA or a colour name), <b>, <u>,
// <link=id> (also <link="id">), <line-height=110%> or <line-height=40>; each closes with
// </name> (</color> also closes <#…>), and they nest. A tag that cannot be read is shown
// as text; a closing tag with nothing open is dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// A size given in a tag: a percentage of the label's own size, or absolute units.
struct TagLength {
  float value = 100.0f;
  bool percent = true;

  float Resolve(float base) const { return percent ? base * value / 100.0f : value; }
  bool operator==(const TagLength&) const = default;
};

struct TextStyle {
  TagLength size;              // of the glyphs
  std::optional<Color> color;  // none: the label's colour
  bool bold = false;
  bool underline = false;
  std::string link;                     // empty: not part of a link
  std::optional<TagLength> lineHeight;  // percent of the font's line distance, or units; none: the font's
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;  // UTF-8, tags removed
  TextStyle style;
  bool operator==(const TextRun&) const = default;
};

// Splits marked-up text into styled runs; adjacent characters of one style share a run.
std::vector<TextRun> ParseRichText(std::string_view markup);
// The whole text as one run of the default style, tags and all.
std::vector<TextRun> PlainTextRuns(std::string_view text);

}  // namespace engine
