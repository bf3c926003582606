// Boxes grown from points and other boxes, and segments through them.
#include <gtest/gtest.h>

#include "engine/core/bounds.h"

namespace engine {
namespace {

// Encapsulating an empty box changes nothing, so an empty box grown by another one stays empty and
// does not come to hold some default point.
TEST(Bounds, GrowsByOtherBoxesButNotByEmptyOnes) {
  Bounds box = Bounds::Empty();
  box.Encapsulate(Bounds::Empty());
  EXPECT_TRUE(box.empty());
  box.Encapsulate(Bounds{{0, 0, 0}, {1, 1, 1}});
  // Each axis grows on its own: y spans 0 to 1 before and -1 to 0 in the new box, giving -1 to 1.
  box.Encapsulate(Bounds{{2, -1, 0}, {3, 0, 0.5f}});
  EXPECT_EQ(box.min, glm::vec3(0, -1, 0));
  EXPECT_EQ(box.max, glm::vec3(3, 1, 1));
}

TEST(Bounds, SegmentsThroughAUnitBox) {
  struct Case {
    const char* what;
    glm::vec3 a, b;
    bool hits;
  };
  const Bounds box{{-1, -1, -1}, {1, 1, 1}};
  // Faces belong to the box, so y = 1 along the top still hits. The corner miss crosses x = -1 at
  // y = 2, already above it.
  const Case cases[] = {
      {"straight through", {-5, 0, 0}, {5, 0, 0}, true},      {"diagonally through", {-5, -5, -5}, {5, 5, 5}, true},
      {"ends inside", {-5, 0, 0}, {0, 0, 0}, true},           {"wholly inside", {-0.5f, 0, 0}, {0.5f, 0, 0}, true},
      {"stops short", {-5, 0, 0}, {-2, 0, 0}, false},         {"passes above", {-5, 2, 0}, {5, 2, 0}, false},
      {"parallel along a face", {-5, 1, 0}, {5, 1, 0}, true}, {"misses a corner", {-3, 0, 0}, {0, 3, 0}, false},
      {"a point outside", {2, 2, 2}, {2, 2, 2}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(box.IntersectsSegment(c.a, c.b), c.hits) << c.what;
  EXPECT_FALSE(Bounds::Empty().IntersectsSegment({-5, 0, 0}, {5, 0, 0})) << "an empty box";
}

}  // namespace
}  // namespace engine
