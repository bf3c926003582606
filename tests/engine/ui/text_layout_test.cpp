/*
 * Lays out marked-up text with the real default font and checks the geometry that comes back:
 * glyphs, link areas, underlines and the overall extent. Expected values are mostly measured with
 * the same layout code on simpler text, or taken from the font's line metrics, so the tests hold
 * no font-specific widths. Links double as probes, because their rectangles show where lines start
 * and end. Coordinates start at the top left of the box and y grows downward.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include "engine/data/asset_cache.h"
#include "engine/ui/font_library.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // Set before a test asks for the font, which is loaded from the assets.
  TextLayoutTest() { AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR); }

  GlyphAtlas& Atlas() {
    GlyphAtlas* atlas = FontLibrary::Instance().Get(FontLibrary::kDefaultFont);
    EXPECT_NE(atlas, nullptr);
    return *atlas;
  }
  TextLayout Lay(std::string_view markup, glm::vec2 box = {1000.0f, 400.0f},
                 TextAlignment alignment = TextAlignment::TopLeft, bool wrap = true) {
    // Overwrites box, alignment and wrap on each call, but leaves size and pixel scale alone, so a
    // scale set by a test holds for its later calls.
    settings.box = box;
    settings.alignment = alignment;
    settings.wrap = wrap;
    return LayoutText(ParseRichText(markup), settings, Atlas());
  }
  // The 36 matches the size in settings, so this is the height of an untagged line at a scale of
  // 1.
  float LineSkip() { return static_cast<float>(Atlas().LineMetrics(36, false).lineSkip); }
  // How many lines glyphs sit on, told apart by their line's top.
  size_t LineCount(const TextLayout& layout) {
    // Sees only text inside links, so callers wrap what they want counted in a link tag. Areas on
    // one line share the same top, and exact comparison is enough.
    std::vector<float> tops;
    for (const TextLink& link : layout.links) {
      if (std::find(tops.begin(), tops.end(), link.rect.min.y) == tops.end()) tops.push_back(link.rect.min.y);
    }
    return tops.size();
  }

  TextLayoutSettings settings{36.0f, 1.0f, {}, TextAlignment::TopLeft, true};
};

TEST_F(TextLayoutTest, LinkCoversExactlyItsCharacters) {
  // Plain prefixes give the edges: the link should begin where "Read" ends and end where
  // "ReadTerms" does, whatever the font.
  const float before = Lay("Read").extent.x;
  const float through = Lay("ReadTerms").extent.x;
  const TextLayout layout = Lay("Read<link=tos>Terms</link>now");
  ASSERT_EQ(layout.links.size(), 1u);
  const TextLink& link = layout.links[0];
  EXPECT_EQ(link.id, "tos");
  EXPECT_NEAR(link.rect.min.x, before, 1e-3f);
  EXPECT_NEAR(link.rect.max.x, through, 1e-3f);
  EXPECT_NEAR(link.rect.max.y - link.rect.min.y, LineSkip(), 1e-3f);
  EXPECT_EQ(layout.FindLink(link.rect.center()), "tos");
  // Two units outside either edge there is no link, and the id comes back empty.
  EXPECT_EQ(layout.FindLink({before - 2.0f, link.rect.center().y}), "");
  EXPECT_EQ(layout.FindLink({through + 2.0f, link.rect.center().y}), "");
}

TEST_F(TextLayoutTest, WrappedLinkHasOneAreaPerLine) {
  const TextLayout layout = Lay("<link=a>one two three four five six</link>", {200.0f, 400.0f});
  ASSERT_GE(layout.links.size(), 2u);
  for (const TextLink& link : layout.links) {
    EXPECT_EQ(link.id, "a");
    EXPECT_LE(link.rect.max.x, 200.0f + 1e-3f);
  }
  // As many different tops as areas means that no line holds two areas.
  EXPECT_EQ(LineCount(layout), layout.links.size());
  EXPECT_GT(layout.links[1].rect.min.y, layout.links[0].rect.min.y);
}

struct WrapCase {
  const char* name;
  const char* text;
  const char* widthOf;  // the box is as wide as this text
  bool wrap;
  size_t lines;
};

class Wrapping : public TextLayoutTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrapping, BreaksWhereTheTextAllows) {
  const WrapCase& c = GetParam();
  // Half a unit of slack keeps a text measured at exactly this width from wrapping through float
  // rounding.
  const float width = Lay(c.widthOf).extent.x + 0.5f;
  const TextLayout layout =
      Lay("<link=x>" + std::string(c.text) + "</link>", {width, 400.0f}, TextAlignment::TopLeft, c.wrap);
  EXPECT_EQ(LineCount(layout), c.lines);
  if (c.wrap) {
    EXPECT_LE(layout.extent.x, width);
  }
}

// With room for two words, five words make lines of 2, 2 and 1. Twelve letters at four a line make
// 3 lines, as do ten Japanese characters at 4, 4 and 2. Spaces past the edge start no line of
// their own.
INSTANTIATE_TEST_SUITE_P(Texts, Wrapping,
                         ::testing::Values(WrapCase{"FitsOnOneLine", "wash the deck", "wash the deck", true, 1},
                                           WrapCase{"LineFeeds", "GET\n120", "GET 120", true, 2},
                                           WrapCase{"AtSpaces", "aaa aaa aaa aaa aaa", "aaa aaa", true, 3},
                                           WrapCase{"SpacesHangPastTheEdge", "aaa    aaa", "aaa", true, 2},
                                           WrapCase{"LongWordInsideIt", "aaaaaaaaaaaa", "aaaa", true, 3},
                                           WrapCase{"JapaneseBetweenCharacters", "同意同意同意同意同意", "同意同意",
                                                    true, 3},
                                           WrapCase{"NotWhenWrapIsOff", "aaa aaa aaa", "aaa", false, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TextLayoutTest, EmptyLinesKeepTheirHeight) {
  // The empty middle line counts in full, and a line feed at the end opens one more line.
  EXPECT_NEAR(Lay("a\n\nb").extent.y, 3.0f * LineSkip(), 1e-3f);
  EXPECT_NEAR(Lay("a\n").extent.y, 2.0f * LineSkip(), 1e-3f);
  const TextLayout empty = Lay("");
  EXPECT_TRUE(empty.glyphs.empty());
}

struct AlignCase {
  TextAlignment alignment;
  float left;  // where the line starts, as a share of the free width
  float top;   // where the block starts, as a share of the free height
};

class Alignment : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(Alignment, PlacesTheBlockInTheBox) {
  const glm::vec2 box{600.0f, 300.0f};
  const TextLayout layout = Lay("<link=x>Hello</link>", box, GetParam().alignment);
  ASSERT_EQ(layout.links.size(), 1u);
  const TextRect& line = layout.links[0].rect;
  // With a single line, its rectangle is the whole block. The middle right case starts at all of
  // the free width and half of the free height.
  const glm::vec2 free = box - (line.max - line.min);
  EXPECT_NEAR(line.min.x, free.x * GetParam().left, 1e-3f);
  EXPECT_NEAR(line.min.y, free.y * GetParam().top, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Corners, Alignment,
                         ::testing::Values(AlignCase{TextAlignment::TopLeft, 0.0f, 0.0f},
                                           AlignCase{TextAlignment::TopCenter, 0.5f, 0.0f},
                                           AlignCase{TextAlignment::MiddleRight, 1.0f, 0.5f},
                                           AlignCase{TextAlignment::MiddleCenter, 0.5f, 0.5f},
                                           AlignCase{TextAlignment::BottomLeft, 0.0f, 1.0f},
                                           AlignCase{TextAlignment::BottomRight, 1.0f, 1.0f}));

TEST_F(TextLayoutTest, CentredLinesIgnoreTrailingSpaces) {
  const float word = Lay("deck").extent.x;
  const TextLayout layout = Lay("<link=x>deck   </link>", {600.0f, 100.0f}, TextAlignment::TopCenter);
  // The three spaces add nothing to the extent; counted in, they would push the word left of the
  // centre.
  EXPECT_NEAR(layout.extent.x, word, 1e-3f);
}

TEST_F(TextLayoutTest, SizeTagsScaleGlyphs) {
  auto heightOfA = [&](std::string_view markup) {
    const TextLayout layout = Lay(markup);
    EXPECT_EQ(layout.glyphs.size(), 1u);
    // The check above does not end the lambda, so the empty case is handled before indexing.
    return layout.glyphs.empty() ? 0.0f : layout.glyphs[0].rect.max.y - layout.glyphs[0].rect.min.y;
  };
  const float plain = heightOfA("H");
  // Two units of tolerance, as a glyph's box at another size need not scale exactly.
  EXPECT_NEAR(heightOfA("<size=200%>H</size>"), 2.0f * plain, 2.0f);
  EXPECT_NEAR(heightOfA("<size=18>H</size>"), 0.5f * plain, 2.0f);
}

TEST_F(TextLayoutTest, LineHeightTagSpacesLines) {
  const float plain = Lay("a\nb").extent.y;
  EXPECT_NEAR(Lay("<line-height=150%>a\nb").extent.y, 1.5f * plain, 1e-3f);
  // A plain number is a height in units: two lines of 60 make 120.
  EXPECT_NEAR(Lay("<line-height=60>a\nb").extent.y, 120.0f, 1e-3f);
}

TEST_F(TextLayoutTest, UnderlineRunsUnderItsCharactersBelowTheBaseline) {
  const float ab = Lay("ab").extent.x;
  const TextLayout layout = Lay("<u>ab</u>c");
  ASSERT_EQ(layout.underlines.size(), 1u);
  const TextRect& line = layout.underlines[0].rect;
  EXPECT_NEAR(line.min.x, 0.0f, 1e-3f);
  EXPECT_NEAR(line.max.x, ab, 1e-3f);
  // The first line starts at 0 in a top-aligned box, so its ascent is also the baseline's y.
  const float baseline = static_cast<float>(Atlas().LineMetrics(36, false).ascent);
  EXPECT_GT(line.min.y, baseline);
  EXPECT_GT(line.max.y, line.min.y);
}

TEST_F(TextLayoutTest, PixelScaleKeepsUnitsButSharpensGlyphs) {
  const TextLayout units = Lay("Wash");
  settings.pixelsPerUnit = 2.0f;
  const TextLayout doubled = Lay("Wash");
  // Text widths stay in units. The 5% allows for glyph advances that don't scale exactly between
  // pixel sizes.
  EXPECT_NEAR(doubled.extent.x, units.extent.x, 0.05f * units.extent.x);
  ASSERT_FALSE(doubled.glyphs.empty());
  const PlacedGlyph& g = doubled.glyphs[0];
  // The atlas area is in pixels and the placed rectangle in units, so their ratio is the pixel
  // scale.
  EXPECT_NEAR((g.atlasMax.x - g.atlasMin.x) / (g.rect.max.x - g.rect.min.x), 2.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
