/*
 * Checks the glyph atlas against a real font, and that Font::FromBytes refuses broken files.
 * Asking for a glyph draws it into one shared image on first use and returns its place and
 * measures, which InkOf uses to add up the stored coverage. When room runs out the image grows and
 * keeps its glyphs; at its largest size it is emptied and the generation number changes, so older
 * places no longer hold.
 */
#include "engine/ui/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

std::vector<unsigned char> FontBytes() {
  auto bytes = ReadBinaryFile(std::filesystem::path(WASHDAY_ASSETS_DIR) / "fonts/VL-PGothic-Regular.ttf");
  // EXPECT is used because an ASSERT can't return from a function that gives back a value; a
  // missing font yields empty bytes.
  EXPECT_TRUE(bytes.has_value());
  return bytes.value_or(std::vector<unsigned char>{});
}

class Atlas : public ::testing::Test {
 protected:
  Atlas() : atlas(Font::FromBytes(FontBytes(), "VL-PGothic")) {}
  // The coverage the atlas holds for a glyph, summed.
  int InkOf(const GlyphInfo& glyph) {
    int sum = 0;
    const Image& image = *atlas.image();
    for (int y = 0; y < static_cast<int>(glyph.size.y); ++y) {
      for (int x = 0; x < static_cast<int>(glyph.size.x); ++x) {
        // Coverage is read from alpha, the fourth byte of each pixel. In an atlas 256 wide, a
        // glyph at (10, 2) starts at (2 * 256 + 10) * 4 + 3 = 2091.
        sum += image.rgba[(static_cast<size_t>(glyph.atlasPosition.y) + static_cast<size_t>(y)) *
                              static_cast<size_t>(image.width) * 4 +
                          (static_cast<size_t>(glyph.atlasPosition.x) + static_cast<size_t>(x)) * 4 + 3];
      }
    }
    return sum;
  }
  GlyphAtlas atlas;
};

TEST_F(Atlas, LatinAndJapaneseGlyphsHaveInkAboveTheBaseline) {
  for (char32_t code : {U'A', U'g', U'あ', U'同'}) {
    const GlyphInfo glyph = atlas.Glyph(code, 32, false);
    EXPECT_GT(glyph.size.x, 0.0f);
    EXPECT_GT(glyph.advance, 0.0f);
    EXPECT_LT(glyph.offset.y, 0.0f);  // the top is above the baseline
    EXPECT_GT(InkOf(glyph), 0);
  }
  // Offset plus height is the glyph's bottom edge, and y grows downwards, so above zero means
  // below the baseline.
  EXPECT_GT(atlas.Glyph(U'g', 32, false).offset.y + atlas.Glyph(U'g', 32, false).size.y, 0.0f);  // a descender
}

TEST_F(Atlas, SpaceAdvancesWithoutInk) {
  const GlyphInfo space = atlas.Glyph(U' ', 32, false);
  EXPECT_GT(space.advance, 0.0f);
  EXPECT_EQ(space.size, glm::vec2(0.0f));
}

TEST_F(Atlas, SizesAndBoldAreSeparateGlyphs) {
  const GlyphInfo small = atlas.Glyph(U'W', 20, false);
  const GlyphInfo large = atlas.Glyph(U'W', 40, false);
  const GlyphInfo bold = atlas.Glyph(U'W', 20, true);
  // Twice the size should advance about twice as far; the 2 pixels leave room for rounding.
  EXPECT_NEAR(large.advance, 2.0f * small.advance, 2.0f);
  EXPECT_GT(InkOf(bold), InkOf(small));
  EXPECT_EQ(atlas.glyphCount(), 3u);
  EXPECT_EQ(atlas.Glyph(U'W', 20, false).atlasPosition, small.atlasPosition);  // cached
}

TEST_F(Atlas, GrowsKeepingPlacedGlyphs) {
  const GlyphInfo first = atlas.Glyph(U'A', 48, false);
  const int ink = InkOf(first);
  const int width = atlas.image()->width;
  const uint64_t generation = atlas.generation();
  // Each new ideograph takes more room until the image widens.
  for (char32_t code = 0x4E00; atlas.image()->width == width; ++code) atlas.Glyph(code, 48, false);
  EXPECT_GT(atlas.image()->width, width);
  EXPECT_EQ(atlas.generation(), generation);
  // The place returned before the growth must still find the same ink.
  EXPECT_EQ(InkOf(first), ink);
}

TEST_F(Atlas, FullAtLargestSizeStartsAgainEmpty) {
  const uint64_t generation = atlas.generation();
  // At 160 pixels the glyphs fill even the largest image quickly; the loop stops once the
  // generation changes.
  for (char32_t code = 0x4E00; atlas.generation() == generation; ++code) atlas.Glyph(code, 160, false);
  EXPECT_LE(atlas.image()->width, 2048);
  // Few glyphs remain, which shows the old ones were dropped.
  EXPECT_LT(atlas.glyphCount(), 10u);
  EXPECT_GT(InkOf(atlas.Glyph(U'A', 48, false)), 0);
}

struct BrokenFont {
  const char* name;
  std::vector<unsigned char> bytes;
};

TEST(FontFile, BrokenBytesAreRefusedWithALogLine) {
  std::vector<unsigned char> truncated = FontBytes();
  // The cut keeps the file's real beginning, so looking at the first bytes alone is not enough to
  // refuse it.
  truncated.resize(200);
  for (const BrokenFont& broken :
       {BrokenFont{"empty", {}}, BrokenFont{"text", {'h', 'e', 'l', 'l', 'o'}}, BrokenFont{"truncated", truncated}}) {
    // Clears the errors of the previous font, so that exactly one is counted for each.
    Log::ClearRecorded();
    EXPECT_EQ(Font::FromBytes(broken.bytes, broken.name), nullptr) << broken.name;
    ASSERT_EQ(Log::Errors().size(), 1u) << broken.name;
    EXPECT_NE(Log::Errors()[0].find(broken.name), std::string::npos);
  }
}

}  // namespace
}  // namespace engine
