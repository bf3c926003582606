// Bezier paths: length and positions by distance, the three rules for distances past
// the ends, the heading along the path, the nearest distance to a point, a path moved
// with its object, and the notice of changed points.
#include "engine/anim/bezier_path.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace engine::test {
namespace {

constexpr float kEps = 1e-3f;

class BezierPathTest : public ::testing::Test {
 protected:
  // Builds an object at the given place and gives it a path. The points are relative to that
  // object, and the returned reference stays good as long as the world keeps the object.
  BezierPath& Path(std::vector<glm::vec3> points, glm::vec3 at = glm::vec3(0.0f)) {
    Object& object = world.CreateObject("Track");
    object.transform().SetPosition(at);
    BezierPath& path = object.AddComponent<BezierPath>();
    path.SetPoints(std::move(points));
    return path;
  }
  // A straight track of 10 along +x, its handles on the line.
  BezierPath& Straight(glm::vec3 at = glm::vec3(0.0f)) {
    // Four points make one cubic segment. The handles are not at even thirds, so the curve
    // parameter is not the distance: at t = 0.25 x is about 2.41, not 2.5. A lookup that skipped
    // measuring the arc length would show up in the distance tests.
    return Path({{0, 0, 0}, {3, 0, 0}, {7, 0, 0}, {10, 0, 0}}, at);
  }
  World world;
};

TEST_F(BezierPathTest, AStraightTrackIsAsLongAsItsEndsAreApart) {
  BezierPath& path = Straight();
  EXPECT_NEAR(path.length(), 10.0f, kEps);
  EXPECT_NEAR(path.GetPointAtDistance(0.0f).x, 0.0f, kEps);
  // The exact end is where the rules part: Stop keeps 10, while Loop takes 10 modulo 10 and lands
  // on 0.
  EXPECT_NEAR(path.GetPointAtDistance(10.0f, EndOfPathInstruction::Stop).x, 10.0f, kEps);
  EXPECT_NEAR(path.GetPointAtDistance(10.0f, EndOfPathInstruction::Loop).x, 0.0f, kEps) << "a loop starts again";
}

TEST_F(BezierPathTest, DistancesPastTheEndsFollowTheirRule) {
  BezierPath& path = Straight();
  // On a length of 10, Loop wraps -3 to 10 - 3 = 7, so the remainder has to be made positive.
  // Reverse runs there and back over 20: 12 gives 20 - 12 = 8, 23 gives 23 - 20 = 3, and -3 is
  // mirrored to 3.
  const struct {
    EndOfPathInstruction end;
    float distance;
    float x;
  } kCases[] = {{EndOfPathInstruction::Stop, 12.0f, 10.0f},   {EndOfPathInstruction::Stop, -3.0f, 0.0f},
                {EndOfPathInstruction::Loop, 12.0f, 2.0f},    {EndOfPathInstruction::Loop, -3.0f, 7.0f},
                {EndOfPathInstruction::Reverse, 12.0f, 8.0f}, {EndOfPathInstruction::Reverse, 23.0f, 3.0f},
                {EndOfPathInstruction::Reverse, -3.0f, 3.0f}};
  for (const auto& c : kCases) {
    EXPECT_NEAR(path.GetPointAtDistance(c.distance, c.end).x, c.x, 0.01f)
        << static_cast<int>(c.end) << " at " << c.distance;
  }
}

TEST_F(BezierPathTest, ABentTrackIsLongerThanItsChordAndHeadsAlongItself) {
  // A quarter turn from +z to +x: out along +z, round, on along +x.
  BezierPath& path = Path({{0, 0, 0}, {0, 0, 5.5}, {4.5, 0, 10}, {10, 0, 10}});
  EXPECT_GT(path.length(), glm::length(glm::vec3(10, 0, 10)));
  // Forward is the rotated +z axis. Both headings are sampled 0.01 inside the ends, so the rule
  // for distances past the end plays no part.
  const glm::vec3 start = path.GetRotationAtDistance(0.01f) * glm::vec3(0, 0, 1);
  const glm::vec3 end = path.GetRotationAtDistance(path.length() - 0.01f) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(start.z, 1.0f, 0.01f);
  EXPECT_NEAR(end.x, 1.0f, 0.01f);
}

TEST_F(BezierPathTest, ARaisedTrackPitchesItsHeadingUpTheRamp) {
  BezierPath& path = Path({{0, 0, 0}, {0, 0, 2}, {0, 2, 4}, {0, 2, 6}});
  // The track is symmetric, so half its length is t = 0.5. The tangent there rises 1 for every 2
  // along z, which gives a unit heading with y of about 0.45.
  const glm::vec3 middle = path.GetRotationAtDistance(path.length() * 0.5f) * glm::vec3(0, 0, 1);
  EXPECT_GT(middle.y, 0.3f);
}

TEST_F(BezierPathTest, ThePathMovesWithItsObject) {
  BezierPath& path = Straight({5.0f, 1.0f, -2.0f});
  const glm::vec3 point = path.GetPointAtDistance(4.0f);
  EXPECT_NEAR(point.x, 9.0f, kEps);
  EXPECT_NEAR(point.y, 1.0f, kEps);
  EXPECT_NEAR(point.z, -2.0f, kEps);
  // The query point is in world space too: 11 - 5 = 6 along the track, and the offsets in y and z
  // are square to it, so they do not change the answer.
  EXPECT_NEAR(path.GetClosestDistanceAlongPath({11.0f, 4.0f, 3.0f}), 6.0f, 0.01f);
}

TEST_F(BezierPathTest, TheNearestDistanceOfAPointBeyondAnEndIsThatEnd) {
  BezierPath& path = Straight();
  // The nearest distance is clamped to the range from 0 to the length and does not run on along
  // the line.
  EXPECT_NEAR(path.GetClosestDistanceAlongPath({-4.0f, 0.0f, 1.0f}), 0.0f, kEps);
  EXPECT_NEAR(path.GetClosestDistanceAlongPath({14.0f, 0.0f, -1.0f}), 10.0f, kEps);
}

TEST_F(BezierPathTest, NewPointsAreAnnouncedAndMeasured) {
  BezierPath& path = Straight();
  int notices = 0;
  // The listener is added after the helper has set the first points, so it counts just the second
  // call. The length must be measured again as well, from 10 to 20.
  path.changed.AddListener([&] { ++notices; });
  path.SetPoints({{0, 0, 0}, {6, 0, 0}, {14, 0, 0}, {20, 0, 0}});
  EXPECT_EQ(notices, 1);
  EXPECT_NEAR(path.length(), 20.0f, kEps);
}

TEST_F(BezierPathTest, PointsThatMakeNoWholeSegmentGiveAPointOfLengthZero) {
  BezierPath& path = Path({{1, 2, 3}, {4, 5, 6}});
  EXPECT_FLOAT_EQ(path.length(), 0.0f);
  // With length zero there is nothing to wrap or divide by, and a NaN would fail this check. The
  // first point is the answer whatever the distance.
  EXPECT_NEAR(path.GetPointAtDistance(3.0f).x, 1.0f, kEps);
}

}  // namespace
}  // namespace engine::test
