// The icon tool: the pictures the game ships are the ones it draws, each a real
// picture (shape on a clear ground), and its shapes measure what they describe.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/files.h"
#include "engine/render/png_file.h"
#include "tools/icons/catalogue.h"

namespace icons {
namespace {

// A shape is called with a point and gives a signed distance, negative inside and positive
// outside. The circle of radius 0.25 gives -0.25 at its centre, and 0.5 - 0.25 = 0.25 at a point
// half a unit away.
TEST(IconShapes, DistancesAreSignedAndCombine) {
  struct Case {
    const char* what;
    Shape shape;
    glm::vec2 at;
    float distance;
  };
  // The ring is expected to measure |d| - 0.05 for the circle's distance d: at the centre 0.3 -
  // 0.05 = 0.25, on the old edge 0 - 0.05 = -0.05.
  const Shape ring = Outline(Circle({0.5f, 0.5f}, 0.3f), 0.05f);
  // Box takes half sizes: the point 0.3 above the centre is 0.3 - 0.1 = 0.2 away, and 0.3 - 0.2 =
  // 0.1 once a quarter turn swaps the sides.
  const Case cases[] = {
      {"circle centre", Circle({0.5f, 0.5f}, 0.25f), {0.5f, 0.5f}, -0.25f},
      {"circle outside", Circle({0.5f, 0.5f}, 0.25f), {1.0f, 0.5f}, 0.25f},
      {"box side", Box({0.5f, 0.5f}, {0.2f, 0.1f}), {0.5f, 0.8f}, 0.2f},
      {"turned box", Box({0.5f, 0.5f}, {0.2f, 0.1f}, 90.0f), {0.5f, 0.8f}, 0.1f},
      {"triangle inside", Polygon({{0.1f, 0.9f}, {0.5f, 0.1f}, {0.9f, 0.9f}}), {0.5f, 0.8f}, -0.1f},
      {"triangle outside", Polygon({{0.1f, 0.9f}, {0.5f, 0.1f}, {0.9f, 0.9f}}), {0.5f, 1.0f}, 0.1f},
      {"ring hole", ring, {0.5f, 0.5f}, 0.25f},
      {"ring band", ring, {0.8f, 0.5f}, -0.05f},
      {"cut away", Cut(Circle({0.5f, 0.5f}, 0.4f), Circle({0.5f, 0.5f}, 0.2f)), {0.5f, 0.5f}, 0.2f},
      {"capsule end", Capsule({0.2f, 0.5f}, {0.8f, 0.5f}, 0.1f), {0.0f, 0.5f}, 0.1f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.shape(c.at), c.distance, 1e-5f) << c.what;
}

TEST(IconPictures, ShippedPicturesAreTheOnesTheToolDraws) {
  for (const Picture& picture : Catalogue()) {
    SCOPED_TRACE(picture.name);
    const auto bytes = engine::ReadBinaryFile(std::string(WASHDAY_ASSETS_DIR) + "/ui/" + picture.name);
    ASSERT_TRUE(bytes) << "run build/icons to draw it";
    const auto shipped = engine::DecodePng(*bytes);
    ASSERT_TRUE(shipped);
    const engine::Image drawn = Draw(picture);
    ASSERT_EQ(shipped->width, drawn.width);
    ASSERT_EQ(shipped->height, drawn.height);
    int differing = 0;
    // Equal width and height were asserted first, so one index serves both pictures. A channel may
    // be off by one before it counts as differing.
    for (size_t i = 0; i < drawn.rgba.size(); ++i) differing += std::abs(shipped->rgba[i] - drawn.rgba[i]) > 1;
    EXPECT_EQ(differing, 0) << "the picture is out of date: run build/icons";
  }
}

TEST(IconPictures, EachIsAShapeOnAClearGround) {
  for (const Picture& picture : Catalogue()) {
    const engine::Image image = Draw(picture);
    int clear = 0, solid = 0;
    // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 visits alpha
    // alone.
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
      clear += image.rgba[i] == 0;
      solid += image.rgba[i] == 255;
    }
    // Partly transparent edge pixels count as neither clear nor solid, which is why each count has
    // its own floor of a tenth.
    const int pixels = image.width * image.height;
    EXPECT_GT(clear, pixels / 10) << picture.name << ": the corners stay clear";
    EXPECT_GT(solid, pixels / 10) << picture.name << ": something is drawn";
  }
}

}  // namespace
}  // namespace icons
