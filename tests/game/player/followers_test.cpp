// The body's followers: smooth turning about the vertical axis, the locked child,
// and the equipment pieces by lap count and boosts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "game/core/main_code.h"
#include "game/player/lock_child_rotation_code.h"
#include "game/player/look_at_smooth_xz_code.h"
#include "game/player/myself_equipment_code.h"

namespace washday::test {
namespace {

// A fixed step, so results do not depend on the speed of the machine.
constexpr float kFrame = 1.0f / 30.0f;

// The turner is both the object that turns and the base it measures from. It stays at the origin
// and at first faces along +z, so a target's position is also its direction.
class LookAtSmoothXZTest : public ::testing::Test {
 protected:
  LookAtSmoothXZTest() {
    engine::Object& turner = world.CreateObject("Turner");
    look = &turner.AddComponent<LookAtSmoothXZCode>();
    look->baseTransform = turner;
    target = &world.CreateObject("Target");
    look->lookTransform = *target;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }
  glm::vec3 Forward() const { return look->transform().forward(); }

  engine::World world;
  LookAtSmoothXZCode* look = nullptr;
  engine::Object* target = nullptr;
};

// The last offset is zero and has no direction at all, and the second is about 0.007 long. The
// rotation must stay exactly equal, not just close, since a small drift per frame would add up to
// a spin.
TEST_F(LookAtSmoothXZTest, ATargetWithinAHundredthOfTheBaseNeverSpinsIt) {
  look->transform().SetEulerAngles({0, 30, 0});
  const glm::quat before = look->transform().rotation();
  for (const glm::vec3& near : {glm::vec3(0.009f, 0, 0), glm::vec3(0, 0.005f, -0.005f), glm::vec3(0)}) {
    target->transform().SetPosition(near);
    Frames(5);
    EXPECT_EQ(look->transform().rotation(), before);
  }
}

// The target is 3 up and 5 along x. After three seconds of frames the turner must face +x with no
// tilt, so the height is left out of the direction.
TEST_F(LookAtSmoothXZTest, TurnsOnlyAboutTheVerticalAxisTowardARaisedTarget) {
  target->transform().SetPosition({5, 3, 0});
  Frames(90);
  EXPECT_NEAR(Forward().x, 1.0f, 1e-3f);
  EXPECT_NEAR(Forward().y, 0.0f, 1e-5f);
}

TEST_F(LookAtSmoothXZTest, ClosesAShareOfTheTurnEachFrameByItsRate) {
  target->transform().SetPosition({5, 0, 0});  // a quarter turn away
  Frames(1);
  // atan2 of x and z gives the angle about the vertical axis, 0 along +z and 90 along +x.
  const float turned = glm::degrees(std::atan2(Forward().x, Forward().z));
  // time works as a rate per second, not as a duration: one frame closes time / 30 of the
  // remaining angle, here 3 degrees for each unit of time.
  EXPECT_NEAR(turned, 90.0f * kFrame * look->time, 0.5f);
}

// A rate of 60 over a thirtieth of a second gives a share of 2. It has to be capped at the whole
// turn, or the turner would swing past its target.
TEST_F(LookAtSmoothXZTest, ARateOfAFrameOrMoreArrivesAtOnce) {
  look->time = 60.0f;
  target->transform().SetPosition({-2, 0, -2});
  Frames(1);
  EXPECT_NEAR(glm::dot(Forward(), glm::normalize(glm::vec3(-1, 0, -1))), 1.0f, 1e-5f);
}

TEST_F(LookAtSmoothXZTest, InactiveOrWithoutATargetItStaysPut) {
  target->transform().SetPosition({5, 0, 0});
  look->active = false;
  Frames(5);
  // Switched on again so that the second half tests the missing target alone.
  look->active = true;
  look->lookTransform = engine::ObjectRef();
  Frames(5);
  EXPECT_NEAR(Forward().z, 1.0f, 1e-6f);
}

// A child under a parent that turns and moves. The lock is added last, once the child has the
// world rotation and the offset it is meant to keep.
class LockChildRotationTest : public ::testing::Test {
 protected:
  // The parent is turned and scaled before the child is created under it.
  LockChildRotationTest() {
    parent = &world.CreateObject("Parent");
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale(glm::vec3(2.0f));
    child = &world.CreateObject("Sign", parent);
    child->transform().SetLocalPosition({0, 1, 0.5f});
    // The world rotation, which includes the parent's quarter turn, taken before the lock can act
    // on it.
    const glm::quat initial = child->transform().rotation();
    initialRotation = initial;
    lock = &child->AddComponent<LockChildRotationCode>();
  }
  // Turns the parent about two axes and moves it, then runs one frame in which the lock can
  // correct the child.
  void TurnAndMoveParent() {
    parent->transform().SetPosition({3, 0, -1});
    parent->transform().SetEulerAngles({0, 200, 15});
    world.RunFrame(kFrame);
  }
  // The dot product of two unit quaternions is 1 or -1 for the same orientation, as q and -q
  // describe one rotation. The absolute value accepts both, and the error is 0 for a match.
  float RotationError() const { return 1.0f - std::abs(glm::dot(child->transform().rotation(), initialRotation)); }

  engine::World world;
  engine::Object* parent = nullptr;
  engine::Object* child = nullptr;
  glm::quat initialRotation{1, 0, 0, 0};
  LockChildRotationCode* lock = nullptr;
};

TEST_F(LockChildRotationTest, KeepsItsWorldOrientationAndAnUnturnedOffsetFromTheParent) {
  TurnAndMoveParent();
  EXPECT_LT(RotationError(), 1e-5f);
  // The parent's position (3, 0, -1) plus the local offset (0, 1, 0.5) as it stands, neither
  // turned nor doubled by the parent's scale.
  EXPECT_LT(glm::distance(child->transform().position(), glm::vec3(3, 1, -0.5f)), 1e-4f);
}

TEST_F(LockChildRotationTest, WithoutFixedPositionItRidesWithTheParentButKeepsItsOrientation) {
  lock->fixPosition = false;
  TurnAndMoveParent();
  EXPECT_LT(RotationError(), 1e-5f);
  // TransformPoint applies the parent's turn and scale to the offset, which is where an ordinary
  // child would be.
  EXPECT_LT(glm::distance(child->transform().position(), parent->transform().TransformPoint({0, 1, 0.5f})), 1e-4f);
}

// Gloves and shoes come in pairs, so eight flags describe ten pieces.
struct EquipmentCase {
  const char* name;
  int lap, speed, capacity, capacity2;
  // Shown: gloves, shoes, crown, mask, tie, dog, cat, bird.
  std::array<bool, 8> shown;
};

class EquipmentTest : public ::testing::TestWithParam<EquipmentCase> {
 protected:
  EquipmentTest() {
    main = &world.CreateObject("MainCode").AddComponent<MainCode>();
    engine::Object& body = world.CreateObject("Body");
    equipment = &body.AddComponent<MyselfEquipmentCode>();
    // Slots gives pointers to the component's own fields, so the assignment fills in the component
    // itself.
    for (engine::ObjectRef* slot : Slots()) {
      *slot = world.CreateObject("Piece", &body);
    }
  }
  // The order must match the expected array in EveryPieceFollowsItsFlag, which is compared index
  // by index.
  std::array<engine::ObjectRef*, 10> Slots() {
    MyselfEquipmentCode& e = *equipment;
    return {&e._leftGlove, &e._rightGlove, &e._leftShoe, &e._rightShoe, &e._crown,
            &e._mask,      &e._tie,        &e._dog,      &e._cat,       &e._bird};
  }

  engine::World world;
  MainCode* main = nullptr;
  MyselfEquipmentCode* equipment = nullptr;
};

TEST_P(EquipmentTest, EveryPieceFollowsItsFlag) {
  const EquipmentCase& c = GetParam();
  main->data_lap_count = c.lap;
  main->data_boost_speed = c.speed;
  main->data_boost_capacity = c.capacity;
  main->data_boost_capacity2 = c.capacity2;
  // Every piece starts the other way round, so each one is seen to be set.
  for (engine::ObjectRef* slot : Slots()) (*slot)->SetActive(true);
  equipment->UpdateEquipments();
  const auto slots = Slots();
  std::array<bool, 10> actual{};
  // activeSelf reads the piece's own flag, whatever the state of the body above it.
  for (size_t i = 0; i < slots.size(); ++i) actual[i] = (*slots[i])->activeSelf();
  const std::array<bool, 10> expected = {c.shown[0], c.shown[0], c.shown[1], c.shown[1], c.shown[2],
                                         c.shown[3], c.shown[4], c.shown[5], c.shown[6], c.shown[7]};
  EXPECT_EQ(actual, expected);
}

// Speed gives the shoes, capacity the crown and the second capacity the gloves, whatever the lap.
// The lap count starts at 0 and each further lap adds one piece: mask at 1, tie at 2, dog at 3,
// cat at 4 and bird at 5. The row with 9 shows that later laps keep them all.
INSTANTIATE_TEST_SUITE_P(
    LapsAndBoosts, EquipmentTest,
    ::testing::Values(
        EquipmentCase{"FirstLapNoBoost", 0, 0, 0, 0, {false, false, false, false, false, false, false, false}},
        EquipmentCase{"SpeedBoostShoes", 0, 1, 0, 0, {false, true, false, false, false, false, false, false}},
        EquipmentCase{"CapacityCrown", 0, 0, 1, 0, {false, false, true, false, false, false, false, false}},
        EquipmentCase{"SecondCapacityGloves", 0, 0, 0, 1, {true, false, false, false, false, false, false, false}},
        EquipmentCase{"SecondLapMaskOnly", 1, 1, 0, 0, {false, true, false, true, false, false, false, false}},
        EquipmentCase{"ThirdLapTie", 2, 1, 0, 0, {false, true, false, true, true, false, false, false}},
        EquipmentCase{"FourthLapDog", 3, 1, 0, 0, {false, true, false, true, true, true, false, false}},
        EquipmentCase{"FifthLapCat", 4, 1, 0, 0, {false, true, false, true, true, true, true, false}},
        EquipmentCase{"SixthLapAll", 5, 1, 1, 1, {true, true, true, true, true, true, true, true}},
        EquipmentCase{"LaterLapsAll", 9, 0, 0, 0, {false, false, false, true, true, true, true, true}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace washday::test
