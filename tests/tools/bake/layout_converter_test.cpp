// From a dummy's rest pose to a patch: standing on the ground where the dummy's
// underside was, face up, and as wide as the dummy.
#include "tools/bake/layout_converter.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/cleaning/dummy_bush.h"

namespace bake::test {
namespace {

using washday::DummyBush;

// Distance from a resting dummy's centre to its underside, at the scale the baker gives it.
constexpr double kHalfThickness = DummyBush::kThickness * DummyBush::kBakerScale * 0.5;

glm::dquat Turn(double degrees, const glm::dvec3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// The angle of the rotation between two orientations, in degrees. A quaternion and its negative
// are the same rotation, hence the absolute value; the clamp keeps a dot product rounded just
// above 1 from making acos return NaN.
double Angle(const glm::dquat& a, const glm::dquat& b) {
  return glm::degrees(2.0 * std::acos(std::min(1.0, std::abs(glm::dot(a, b)))));
}

TEST(LayoutConverter, PutsThePatchWhereTheDummysUndersideRests) {
  // The centre lies half a thickness above the ground, so the underside, and with it the patch,
  // belongs at height 0. The 37 degree turn has to survive unchanged.
  const washday::PoseRecord flat{2, {3.0, kHalfThickness, -4.0}, Turn(37, {0, 1, 0})};
  const washday::DayLayoutRecord patch = LayoutConverter::Convert(flat);
  EXPECT_EQ(patch.patch.type, 2);
  EXPECT_NEAR(patch.patch.position.x, 3.0, 1e-9);
  EXPECT_NEAR(patch.patch.position.y, 0.0, 1e-6);
  EXPECT_NEAR(patch.patch.position.z, -4.0, 1e-9);
  EXPECT_NEAR(Angle(patch.patch.rotation, flat.rotation), 0.0, 1e-6);
}

// A dummy whose up points below the horizon is flipped, and its lean is kept: at 145 degrees it is
// face down, and after the flip it leans 180 - 145 = 35.
TEST(LayoutConverter, TurnsAnUpsideDownDummyFaceUpAndKeepsATiltedOne) {
  struct Case {
    const char* name;
    glm::dquat rest;
    double tiltAfter;  // degrees between the patch's up and the world's
  };
  const std::vector<Case> cases = {
      {"upside down", Turn(180, {1, 0, 0}) * Turn(20, {0, 1, 0}), 0.0},
      {"upside down about z", Turn(180, {0, 0, 1}), 0.0},
      {"leaning on a prop", Turn(35, {1, 0, 0}), 35.0},
      {"leaning, face down", Turn(145, {0, 0, 1}), 35.0},
  };
  for (const Case& c : cases) {
    const washday::DayLayoutRecord patch = LayoutConverter::Convert({5, {0.0, 1.0, 0.0}, c.rest});
    const glm::dvec3 up = patch.patch.rotation * glm::dvec3(0, 1, 0);
    EXPECT_NEAR(glm::degrees(std::acos(up.y)), c.tiltAfter, 1e-6) << c.name;
    // The offset follows the patch's up after any flip. For a dummy lying flat upside down at
    // height 1, the root is therefore at 1 - kHalfThickness, not above the centre.
    EXPECT_NEAR(glm::distance(patch.patch.position, glm::dvec3(0.0, 1.0, 0.0) - up * kHalfThickness), 0.0, 1e-6)
        << c.name << ": the root is under the dummy's centre along its up";
  }
}

// Type 0 is size S and type 3 is XL; 4 and 63 try types past the first four.
TEST(LayoutConverter, ScalesTheMeshToTheDummysWidthForEachSize) {
  for (int type : {0, 1, 2, 3, 4, 63}) {
    const washday::DayLayoutRecord patch = LayoutConverter::Convert({type, {0, 0, 0}, glm::dquat(1, 0, 0, 0)});
    const double width = static_cast<double>(DummyBush::Width(type)) * DummyBush::kBakerScale;
    // One width fills all three axes, so the mesh is scaled evenly.
    EXPECT_EQ(patch.meshScale, glm::dvec3(width)) << "type " << type;
  }
  EXPECT_LT(DummyBush::Width(0), DummyBush::Width(3)) << "S is smaller than XL";
}

// The whole record is compared, so the mesh scale has to stay at its default as well as the patch.
TEST(LayoutConverter, AnEmptySlotStaysEmpty) {
  EXPECT_EQ(LayoutConverter::Convert(washday::PoseRecord{}), washday::DayLayoutRecord{});
}

}  // namespace
}  // namespace bake::test
