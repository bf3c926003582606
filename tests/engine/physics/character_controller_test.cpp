#include "engine/physics/character_controller.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "tests/engine/physics/physics_test.h"

namespace engine::test {
namespace {

constexpr float kFall = 5.0f;  // the player adds a constant fall of 5 units per second to every move
constexpr float kSkin = 0.08f;

class Walking : public PhysicsTest {
 protected:
  // A walker of height 2 and radius 0.5 whose capsule bottom is at footY.
  CharacterController& AddWalker(const glm::vec3& foot) {
    Object& object = world.CreateObject("Myself");
    object.transform().SetPosition(foot + glm::vec3(0.0f, 1.0f, 0.0f));
    return object.AddComponent<CharacterController>();
  }
  // Walks as the player does: one Move per frame with the fall added.
  void Walk(CharacterController& walker, const glm::vec3& velocity, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
      world.RunFrame(kFrame);
      walker.Move((velocity + glm::vec3(0.0f, -kFall, 0.0f)) * kFrame);
      lowestFoot = std::min(lowestFoot, Foot(walker));
    }
  }
  static float Foot(const CharacterController& walker) { return walker.transform().position().y - 1.0f; }
  static float X(const CharacterController& walker) { return walker.transform().position().x; }

  float lowestFoot = 1e9f;
};

class StandingStart : public Walking, public ::testing::WithParamInterface<float> {};

TEST_P(StandingStart, EndsStandingOnTheFloorUnderAConstantFall) {
  AddFloor();
  CharacterController& walker = AddWalker({0.0f, GetParam(), 0.0f});
  Walk(walker, glm::vec3(0.0f), 2.0f);
  EXPECT_TRUE(walker.isGrounded());
  EXPECT_NEAR(Foot(walker), kSkin, 0.02f);
  EXPECT_NEAR(X(walker), 0.0f, 1e-3f);
  if (GetParam() >= 0.0f) {
    EXPECT_GT(lowestFoot, -0.01f) << "never sinks into the floor";
  }
}

// Above the floor, touching it, and sunk into it (pushed out first).
INSTANTIATE_TEST_SUITE_P(Heights, StandingStart, ::testing::Values(0.5f, 0.0f, -0.3f));

TEST_F(Walking, SlidesAlongAWallItWalksIntoAtAnAngle) {
  AddFloor();
  AddBox("Wall", {0.0f, 1.5f, 3.5f}, {40.0f, 3.0f, 1.0f});  // its face is the plane z = 3
  CharacterController& walker = AddWalker({0.0f, 0.0f, 0.0f});
  const glm::vec3 diagonal = glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f)) * 4.0f;
  Walk(walker, diagonal, 2.0f);

  const glm::vec3 end = walker.transform().position();
  EXPECT_LE(end.z, 3.0f - 0.5f) << "stays out of the wall";
  EXPECT_GT(end.z, 3.0f - 0.5f - kSkin - 0.02f) << "walks right up to it";
  EXPECT_GT(end.x, diagonal.x * 2.0f * 0.9f) << "keeps the motion along the wall";
  EXPECT_TRUE(walker.collisionFlags() & kCollidedSides);
  EXPECT_TRUE(walker.isGrounded());
}

struct StepCase {
  float height;
  bool climbs;
};

class Steps : public Walking, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steps, ClimbsOnlyStepsLowerThanTheStepOffset) {
  const StepCase step = GetParam();
  AddFloor();
  AddBox("Step", {5.0f, step.height / 2.0f, 0.0f}, {6.0f, step.height, 10.0f});  // its face is at x = 2
  CharacterController& walker = AddWalker({0.0f, 0.0f, 0.0f});
  ASSERT_FLOAT_EQ(walker.stepOffset, 0.3f);
  Walk(walker, {3.0f, 0.0f, 0.0f}, 1.5f);

  if (step.climbs) {
    EXPECT_NEAR(Foot(walker), step.height + kSkin, 0.02f);
    EXPECT_GT(X(walker), 4.0f) << "rolling over the edge costs a little of the walk";
  } else {
    EXPECT_NEAR(Foot(walker), kSkin, 0.02f);
    EXPECT_LE(X(walker), 2.0f - 0.5f);
    EXPECT_GT(X(walker), 2.0f - 0.5f - kSkin - 0.02f);
  }
  EXPECT_TRUE(walker.isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Heights, Steps,
                         ::testing::Values(StepCase{0.1f, true}, StepCase{0.25f, true}, StepCase{0.4f, false},
                                           StepCase{1.0f, false}));

struct SlopeCase {
  float degrees;
  float slopeLimit;
  bool climbs;
};

class Slopes : public Walking, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(Slopes, WalksUpSlopesWithinTheSlopeLimitOnly) {
  const float angle = glm::radians(GetParam().degrees);
  AddFloor();
  // A ramp whose top face rises toward +x from the line x = 2 on the floor.
  const glm::vec3 half(4.0f, 0.5f, 5.0f);
  const glm::quat tilt = glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f));
  Object& ramp = AddBox("Ramp", glm::vec3(2.0f, 0.0f, 0.0f) - tilt * glm::vec3(-half.x, half.y, 0.0f), half * 2.0f);
  ramp.transform().SetRotation(tilt);
  CharacterController& walker = AddWalker({0.0f, 0.0f, 0.0f});
  walker.slopeLimit = GetParam().slopeLimit;
  Walk(walker, {3.0f, 0.0f, 0.0f}, 2.0f);

  if (GetParam().climbs) {
    EXPECT_GT(Foot(walker), 1.0f);
  } else {
    EXPECT_LT(Foot(walker), walker.stepOffset);
  }
}

INSTANTIATE_TEST_SUITE_P(Angles, Slopes,
                         ::testing::Values(SlopeCase{20.0f, 45.0f, true}, SlopeCase{35.0f, 45.0f, true},
                                           SlopeCase{35.0f, 30.0f, false}, SlopeCase{60.0f, 45.0f, false}));

// A pillar turned a quarter of a right angle stands beside the walk, its corner toward the
// path a given distance from the path's line: the capsule (radius 0.5) meets it only when
// that distance is under its radius, whatever the boxes around the sweep look like.
struct PillarCase {
  float cornerFromPath;
  bool inTheWay;
};
class Pillars : public Walking, public ::testing::WithParamInterface<PillarCase> {};

TEST_P(Pillars, TurnedBoxesStopTheWalkOnlyWhenTheyReachIntoIt) {
  AddFloor();
  const float halfDiagonal = std::sqrt(0.5f);
  Object& pillar = AddBox("Pillar", {4.0f, 1.5f, GetParam().cornerFromPath + halfDiagonal}, {1.0f, 3.0f, 1.0f});
  pillar.transform().SetEulerAngles({0.0f, 45.0f, 0.0f});
  CharacterController& walker = AddWalker({0.0f, 0.0f, 0.0f});
  Walk(walker, {4.0f, 0.0f, 0.0f}, 2.0f);

  const glm::vec3 end = walker.transform().position();
  const float offCourse = glm::length(glm::vec2(end.x - 8.0f, end.z));
  if (GetParam().inTheWay) {
    EXPECT_GT(offCourse, 0.05f) << "the pillar turned or stopped the walk";
  } else {
    EXPECT_LT(offCourse, 1e-3f) << "the walk went straight past the pillar";
  }
}

INSTANTIATE_TEST_SUITE_P(Gaps, Pillars,
                         ::testing::Values(PillarCase{0.2f, true}, PillarCase{0.45f, true}, PillarCase{0.62f, false},
                                           PillarCase{1.0f, false}));

TEST_F(Walking, IsPushedOutOfABodyMovedIntoIt) {
  AddFloor();
  CharacterController& walker = AddWalker({0.0f, 0.0f, 0.0f});
  Walk(walker, glm::vec3(0.0f), 0.2f);
  Object& door = AddBox("Door", {0.8f, 1.0f, 0.0f}, {1.0f, 2.0f, 4.0f});  // its face at x = 0.3 cuts the capsule
  auto& body = door.AddComponent<Rigidbody>();
  body.isKinematic = true;
  Walk(walker, glm::vec3(0.0f), 0.2f);
  EXPECT_LE(X(walker), 0.3f - 0.5f + 1e-3f);
  EXPECT_NEAR(Foot(walker), kSkin, 0.02f);
}

TEST_F(Walking, StaysUnderALowCeilingWhileWalking) {
  AddFloor();
  AddBox("Ceiling", {5.0f, 2.0f + 0.1f + 0.5f, 0.0f}, {6.0f, 1.0f, 10.0f});  // its underside is at y = 2.1
  CharacterController& walker = AddWalker({0.0f, 0.0f, 0.0f});
  Walk(walker, {3.0f, 0.0f, 0.0f}, 1.5f);
  EXPECT_NEAR(Foot(walker), kSkin, 0.02f);
  EXPECT_GT(X(walker), 4.0f) << "the step offset must not wedge it against the ceiling";
}

}  // namespace
}  // namespace engine::test
