/*
 * Checks the pieces FillQuads makes for a filled rectangle by what they cover, not by how they are
 * cut. Each row of the table goes through one parameterised test, which compares the summed area
 * and the outer bounds of the pieces with the expected ones. Two plain tests then tie texture
 * coordinates to positions and cover a rectangle of no width.
 */
#include "engine/ui/image_fill.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

const Rect2 kRect{{-100.0f, -50.0f}, {100.0f, 50.0f}};  // 200 × 100, centred on the origin

// The area the pieces cover (each piece convex, corners in order round its edge).
float AreaOf(const std::vector<FillQuad>& quads) {
  float area = 0.0f;
  for (const FillQuad& q : quads) {
    // Shoelace sum, twice the signed area. The whole rectangle adds 10000 for each of its four
    // edges, so 40000 here and an area of 20000.
    float twice = 0.0f;
    for (size_t i = 0; i < 4; ++i) {
      const glm::vec2 a = q.positions[i], b = q.positions[(i + 1) % 4];
      twice += a.x * b.y - b.x * a.y;
    }
    // The sign depends on the winding, so it is dropped per piece; otherwise pieces wound opposite
    // ways would cancel out.
    area += std::abs(twice) * 0.5f;
  }
  return area;
}

Rect2 BoundsOf(const std::vector<FillQuad>& quads) {
  // Starts inside out so that the first corner replaces both ends. With no quads it stays that
  // way, which is why an empty result must not get this far.
  Rect2 bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (const FillQuad& q : quads) {
    for (const glm::vec2 p : q.positions) {
      bounds.min = glm::min(bounds.min, p);
      bounds.max = glm::max(bounds.max, p);
    }
  }
  return bounds;
}

struct FillCase {
  const char* name;
  FillSettings fill;
  float share;   // of the whole rectangle's area
  Rect2 bounds;  // of the covered part; unused when share is 0
};

class Fill : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fill, CoversTheExpectedPart) {
  const FillCase& c = GetParam();
  const std::vector<FillQuad> quads = FillQuads(kRect, c.fill);
  EXPECT_NEAR(AreaOf(quads), c.share * 200.0f * 100.0f, 0.05f);
  if (c.share == 0.0f) {
    EXPECT_TRUE(quads.empty());
    return;
  }
  // Area alone can't tell the left half from the right half; the bounds settle which part is
  // covered.
  const Rect2 bounds = BoundsOf(quads);
  EXPECT_NEAR(bounds.min.x, c.bounds.min.x, 1e-3f);
  EXPECT_NEAR(bounds.min.y, c.bounds.min.y, 1e-3f);
  EXPECT_NEAR(bounds.max.x, c.bounds.max.x, 1e-3f);
  EXPECT_NEAR(bounds.max.y, c.bounds.max.y, 1e-3f);
}

constexpr Rect2 kAll{{-100.0f, -50.0f}, {100.0f, 50.0f}};
constexpr Rect2 kLeftHalf{{-100.0f, -50.0f}, {0.0f, 50.0f}};
constexpr Rect2 kRightHalf{{0.0f, -50.0f}, {100.0f, 50.0f}};
constexpr Rect2 kBottomHalf{{-100.0f, -50.0f}, {100.0f, 0.0f}};
constexpr Rect2 kBottomLeft{{-100.0f, -50.0f}, {0.0f, 0.0f}};

// Clockwise from origin 0 starts at the bottom, so a quarter covers the bottom left and a half the
// whole left side. Origin 2 starts at the top, and the same half lies on the right.
INSTANTIATE_TEST_SUITE_P(
    Amounts, Fill,
    ::testing::Values(FillCase{"NoneIsWhole", {FillMethod::None, 0.3f, 0, true}, 1.0f, kAll},
                      FillCase{"HorizontalAt0", {FillMethod::Horizontal, 0.0f, 0, true}, 0.0f, {}},
                      FillCase{"HorizontalAtHalf", {FillMethod::Horizontal, 0.5f, 0, true}, 0.5f, kLeftHalf},
                      FillCase{"HorizontalAt1", {FillMethod::Horizontal, 1.0f, 0, true}, 1.0f, kAll},
                      FillCase{"HorizontalFromTheRight", {FillMethod::Horizontal, 0.5f, 1, true}, 0.5f, kRightHalf},
                      FillCase{"VerticalAtHalf", {FillMethod::Vertical, 0.5f, 0, true}, 0.5f, kBottomHalf},
                      FillCase{"RadialAt0", {FillMethod::Radial360, 0.0f, 0, true}, 0.0f, {}},
                      FillCase{"RadialAtQuarter", {FillMethod::Radial360, 0.25f, 0, true}, 0.25f, kBottomLeft},
                      FillCase{"RadialAtHalf", {FillMethod::Radial360, 0.5f, 0, true}, 0.5f, kLeftHalf},
                      FillCase{"RadialAt1", {FillMethod::Radial360, 1.0f, 0, true}, 1.0f, kAll},
                      FillCase{"RadialCounterClockwise", {FillMethod::Radial360, 0.5f, 0, false}, 0.5f, kRightHalf},
                      FillCase{"RadialFromTheTop", {FillMethod::Radial360, 0.5f, 2, true}, 0.5f, kRightHalf},
                      FillCase{"AboveOneIsFull", {FillMethod::Radial360, 1.5f, 0, true}, 1.0f, kAll},
                      FillCase{"BelowZeroIsEmpty", {FillMethod::Horizontal, -1.0f, 0, true}, 0.0f, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FillGeometry, TextureFollowsThePositions) {
  for (const FillQuad& q : FillQuads(kRect, {FillMethod::Radial360, 0.7f, 1, true})) {
    for (size_t i = 0; i < 4; ++i) {
      const glm::vec2 p = q.positions[i];
      // The top left corner (-100, 50) maps to (0, 0) and the bottom right (100, -50) to (1, 1),
      // so a cut piece shows its own part of the picture, not a squeezed whole.
      EXPECT_NEAR(q.uvs[i].x, (p.x + 100.0f) / 200.0f, 1e-5f);
      EXPECT_NEAR(q.uvs[i].y, (50.0f - p.y) / 100.0f, 1e-5f);  // v grows downward
    }
  }
}

TEST(FillGeometry, EmptyRectangleGivesNothing) { EXPECT_TRUE(FillQuads({{0.0f, 0.0f}, {0.0f, 10.0f}}, {}).empty()); }

}  // namespace
}  // namespace engine
