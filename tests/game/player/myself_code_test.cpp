// The touch steering of MyselfCode: joystick, drag scale, threshold, heading, speed,
// the constant fall, the knob's reach and the stop while inactive.
#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "tests/game/player/player_world.h"

namespace washday::test {
namespace {

// Steers MyselfCode with simulated pointer input and measures what one or more frames do to its
// position, heading, animation and joystick. The fixture places the player in its constructor, so
// a test begins with a standing character. Pointer calls such as MoveTo and Release take effect in
// a following frame, so positions are read before and after that frame. The camera tests set the
// shift mode directly instead of touching the screen. The last test builds its own world, in which
// the player finds no MainCode.
constexpr float kEps = 1e-4f;

class MyselfCodeTest : public PlayerWorld {
 protected:
  // The player is already placed when a test body runs, so values a test sets on main afterwards
  // must be picked up while walking.
  MyselfCodeTest() { PlacePlayer(); }

  engine::Object& Joystick() const { return Part("JoystickCanvas/Controller"); }
  engine::Object& Knob() const { return Part("JoystickCanvas/Controller/ControllerIn"); }
  // The heading is held by the child named angle, not by the player's own rotation.
  float AngleY() const { return Part("Myself/angle").transform().localEulerAngles().y; }
  engine::Animator& Human() const { return *Part("Myself/MyselfInner/Human").GetComponent<engine::Animator>(); }
  // The horizontal walk of one more frame with the finger held where it is.
  glm::vec2 WalkOfNextFrame() {
    const glm::vec3 before = Position();
    Frame();
    const glm::vec3 after = Position();
    return {after.x - before.x, after.z - before.z};
  }
};

TEST_F(MyselfCodeTest, StartsIdleAndStandingWithTheJoystickHidden) {
  EXPECT_TRUE(myself->active);
  EXPECT_EQ(myself->motion_str, "STATE_IDLE");
  // The state name kept by the code and the animator's real state are checked separately, since
  // one could change without the other.
  EXPECT_EQ(Human().GetCurrentState().name, "STATE_IDLE");
  EXPECT_FALSE(Joystick().activeSelf());
  EXPECT_EQ(myself->power_index, 0);
  EXPECT_EQ(myself->range_index, 0);
}

TEST_F(MyselfCodeTest, ATapShorterThanTheThresholdShowsTheJoystickAndDoesNotMove) {
  const glm::vec3 start = Position();
  const float heading = AngleY();
  TouchAndDrag({3.0f, 0.0f});  // 3 / 640 × 16 = 0.075 < 0.1
  Frames(3);
  // The joystick appears on touch-down; the threshold holds back only the steering.
  EXPECT_TRUE(Joystick().activeSelf());
  EXPECT_FALSE(myself->input_flag);
  EXPECT_NEAR(Position().x, start.x, kEps);
  EXPECT_NEAR(Position().z, start.z, kEps);
  EXPECT_NEAR(AngleY(), heading, kEps);
  EXPECT_EQ(myself->motion_str, "STATE_IDLE");
}

struct DragCase {
  const char* name;
  glm::vec2 offset;  // pixels from the touch-down point
  bool boost;
  // Dividing by speed and frame time makes 1 mean full speed, with or without the boost.
  glm::vec2 walkPerSpeed;  // horizontal walk of one frame (x, z) ÷ (speed × frame time)
};

class DragSpeedTest : public MyselfCodeTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragSpeedTest, WalksInTheDragDirectionAtTheDragsShareOfTheSpeed) {
  const DragCase& c = GetParam();
  // Set after the player was placed, so this also shows that the boost is read while walking.
  main->data_boost_speed = c.boost ? 1 : 0;
  TouchAndDrag(c.offset);
  // The drag is already in effect, so this frame walks at a steady speed.
  const glm::vec2 walk = WalkOfNextFrame() / (Speed(c.boost) * kFrame);
  EXPECT_NEAR(walk.x, c.walkPerSpeed.x, 1e-3f);
  EXPECT_NEAR(walk.y, c.walkPerSpeed.y, 1e-3f);
  EXPECT_EQ(myself->motion_str, "STATE_RUN");
}

// The drag is measured in sixteenths of the screen, 640 by 960 pixels: 40 / 640 × 16 = 1 sideways
// and 60 / 960 × 16 = 1 upward. A drag of -80 would give -2 and is capped at -1. The diagonal
// gives 0.1 and 0.0667, a length of 0.12, just above the threshold of 0.1.
INSTANTIATE_TEST_SUITE_P(Drags, DragSpeedTest,
                         ::testing::Values(DragCase{"SixteenthOfTheWidthRight", {40, 0}, false, {1, 0}},
                                           DragCase{"ThirtySecondOfTheWidthRight", {20, 0}, false, {0.5f, 0}},
                                           DragCase{"EighthOfTheWidthLeftIsCapped", {-80, 0}, false, {-1, 0}},
                                           DragCase{"SixteenthOfTheHeightUp", {0, 60}, false, {0, 1}},
                                           DragCase{"ThirtySecondOfTheHeightDown", {0, -30}, false, {0, -0.5f}},
                                           DragCase{"JustOverTheThresholdDiagonally", {4, 4}, false, {0.1f, 0.0667f}},
                                           DragCase{"BoostedFullSpeed", {40, 0}, true, {1, 0}}),
                         [](const auto& test) { return std::string(test.param.name); });

struct HeadingCase {
  const char* name;
  glm::vec2 offset;
  // Whole degrees from 0 up to 359, with 0 for a drag straight down.
  int kakudo;
};

class HeadingTest : public MyselfCodeTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(HeadingTest, TurnsTheAngleChildToTheDragsWholeDegrees) {
  TouchAndDrag(GetParam().offset);
  EXPECT_EQ(myself->input_kakudo, GetParam().kakudo);
  // The angle child must take the whole-degree value, not the unrounded angle of the drag.
  EXPECT_NEAR(AngleY(), static_cast<float>(GetParam().kakudo), 1e-2f);
}

// Both drag components are negated before atan2, so right gives -90, which becomes 270. Truncation
// comes before 360 is added: -146.3 becomes -146 and then 214, while the other order would give
// 213.
INSTANTIATE_TEST_SUITE_P(Headings, HeadingTest,
                         ::testing::Values(HeadingCase{"Right", {40, 0}, 270}, HeadingCase{"Left", {-40, 0}, 90},
                                           HeadingCase{"Up", {0, 60}, 180}, HeadingCase{"Down", {0, -60}, 0},
                                           // atan2(-1, -1.5) is -146.3 degrees: -146 truncated, then 214.
                                           HeadingCase{"UpRight", {40, 90}, 214}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MyselfCodeTest, DraggingBackKeepsTheHeadingAndWalksSlowlyInIt) {
  TouchAndDrag({40, 0});
  // The threshold guards only the start of steering. Once past it, a drag of 2 / 640 × 16 = 0.05
  // still walks, at 0.05 of the speed.
  MoveTo(kTouch + glm::vec2(2, 0));  // 0.05: below the threshold
  // Lets the shorter drag take effect, so that the next frame walks at the new speed throughout.
  Frame();
  EXPECT_EQ(myself->input_kakudo, 270);
  const glm::vec2 walk = WalkOfNextFrame() / (Speed(false) * kFrame);
  EXPECT_NEAR(walk.x, 0.05f, 1e-3f);
  EXPECT_NEAR(walk.y, 0.0f, 1e-4f);
  EXPECT_EQ(myself->motion_str, "STATE_RUN");
}

TEST_F(MyselfCodeTest, LiftingTheFingerStopsTheWalkAtOnceButTheFallGoesOn) {
  TouchAndDrag({40, 0});
  Release(kTouch + glm::vec2(40, 0));
  // Read before the frame that handles the release, so even one last step of walking would be
  // caught.
  const glm::vec3 before = Position();
  Frame();
  EXPECT_NEAR(Position().x, before.x, kEps);
  EXPECT_NEAR(Position().z, before.z, kEps);
  EXPECT_NEAR(Position().y, before.y - MyselfCode::FALL_SPEED * kFrame, kEps);
  EXPECT_FALSE(myself->input_touch);
  EXPECT_FALSE(Joystick().activeSelf());
  EXPECT_EQ(myself->motion_str, "STATE_IDLE");
  // The animator may still be blending out of the run, so the state it is heading for is checked.
  EXPECT_EQ(Human().GetNextState().name, "STATE_IDLE");
}

TEST_F(MyselfCodeTest, ANewTouchDoesNotSteerBeforeItsOwnDragReachesTheThreshold) {
  TouchAndDrag({40, 0});
  Release(kTouch + glm::vec2(40, 0));
  Frame();
  // Taken after the release has been handled, so the first drag has no part in the distance.
  const glm::vec3 start = Position();
  TouchAndDrag({2, 0});
  Frame();
  // The first drag had set this flag; lifting the finger must clear it, or this 0.05 drag would
  // steer.
  EXPECT_FALSE(myself->input_flag);
  EXPECT_NEAR(Position().x, start.x, kEps);
}

// Sixty pixels make one joystick unit, so 30 pixels to the right move the knob by 0.5.
struct KnobCase {
  const char* name;
  glm::vec2 offset;  // pixels; the joystick canvas is 16 units over 960 pixels
  glm::vec2 knob;    // expected knob offset from the base, joystick units
};

class KnobTest : public MyselfCodeTest, public ::testing::WithParamInterface<KnobCase> {};

TEST_P(KnobTest, TheKnobFollowsTheFingerInsideItsReachAndSticksToTheRim) {
  TouchAndDrag(GetParam().offset);
  // The base is the reference point, so the result does not depend on where the joystick sits.
  const glm::vec3 base = Joystick().transform().position();
  const glm::vec3 knob = Knob().transform().position();
  EXPECT_NEAR(knob.x - base.x, GetParam().knob.x, 1e-3f);
  EXPECT_NEAR(knob.y - base.y, GetParam().knob.y, 1e-3f);
  EXPECT_NEAR(knob.z, base.z, 1e-4f);
  // The depth is fixed by a constant and must not change with the drag.
  EXPECT_NEAR(Joystick().transform().localPosition().z, MyselfCode::JOYSTICK_DEPTH, 1e-4f);
}

// The reach is 0.72 units and limits the length, not each axis. The diagonal drag is 1.667 units
// on both axes, 2.357 long, and is scaled to 0.72 / √2 = 0.5091 on each.
INSTANTIATE_TEST_SUITE_P(Knobs, KnobTest,
                         ::testing::Values(KnobCase{"Inside", {30, 0}, {0.5f, 0}},
                                           KnobCase{"FarRight", {120, 0}, {0.72f, 0}},
                                           KnobCase{"FarDown", {0, -300}, {0, -0.72f}},
                                           KnobCase{"FarDiagonal", {100, 100}, {0.5091f, 0.5091f}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MyselfCodeTest, TheJoystickSitsUnderTheTouchDownPoint) {
  // A drag of zero still counts as a touch, so the joystick is placed although nothing steers.
  TouchAndDrag({0, 0});
  const glm::vec3 local = Joystick().transform().localPosition();
  // 60 pixels a unit, from the screen's centre.
  EXPECT_NEAR(local.x, 0.0f, 1e-3f);
  EXPECT_NEAR(local.y, 0.0f, 1e-3f);
  // The finger has to lift first, because the base is placed at touch-down and not moved by a
  // drag.
  Release(kTouch);
  Frame();
  // From the centre at (320, 480) this is 60 pixels right and 120 up, so 1 and 2 units.
  Press({380, 600});
  Frame();
  EXPECT_NEAR(Joystick().transform().localPosition().x, 1.0f, 1e-3f);
  EXPECT_NEAR(Joystick().transform().localPosition().y, 2.0f, 1e-3f);
}

TEST_F(MyselfCodeTest, WhileInactiveTheCharacterNeitherMovesNorFallsAndTheJoystickIsFrozen) {
  TouchAndDrag({40, 0});
  // Switched off in the middle of a walk, so the drag in force must stop acting as well.
  myself->active = false;
  const glm::vec3 before = Position();
  const glm::vec3 knob = Knob().transform().position();
  MoveTo(kTouch + glm::vec2(-80, 30));
  Frames(5);
  // The release goes unnoticed while inactive, which is why input_touch is still true and the
  // joystick still shown below.
  Release(kTouch);
  Frames(2);
  EXPECT_EQ(Position(), before);
  EXPECT_TRUE(Joystick().activeSelf());
  EXPECT_TRUE(myself->input_touch);
  EXPECT_EQ(Knob().transform().position(), knob);

  myself->active = true;
  Frame();
  EXPECT_LT(Position().y, before.y) << "back to falling";
}

TEST_F(MyselfCodeTest, TheCameraShiftRunsWhileInactive) {
  myself->active = false;
  myself->main_camera_sift_mode = 0;
  Frames(6);
  // The parameter grows by the frame time: six frames make 0.2.
  EXPECT_NEAR(myself->main_camera_sift_param, 6 * kFrame, kEps);
}

TEST_F(MyselfCodeTest, TheCameraShiftTakesASecondAndComesToRest) {
  engine::Transform& camera = Part("CameraRig/Main Camera").transform();
  const glm::vec3 rest = camera.localPosition();
  myself->main_camera_sift_mode = 0;
  // Thirty frames make one second; the extra one covers rounding. The parameter is then held at
  // exactly 1 and the mode returns to -1, which means at rest.
  Frames(31);
  EXPECT_EQ(myself->main_camera_sift_mode, -1);
  EXPECT_FLOAT_EQ(myself->main_camera_sift_param, 1.0f);
  const glm::vec3 shifted = camera.localPosition();
  // Makes sure the camera really moved, so the rest check below is not passed by a camera that
  // never left its place.
  EXPECT_GT(glm::distance(rest, shifted), 1.0f);
  Frames(10);
  EXPECT_EQ(camera.localPosition(), shifted) << "a resting shift leaves the camera alone";
}

TEST_F(MyselfCodeTest, ReversingTheCameraShiftHalfWayContinuesWithoutAJump) {
  engine::Transform& camera = Part("CameraRig/Main Camera").transform();
  myself->main_camera_sift_mode = 0;
  Frames(15);
  const float halfWay = myself->main_camera_sift_param;
  const glm::vec3 before = camera.localPosition();
  // Mode 1 runs the same parameter back down from where it stands, so the camera returns along its
  // way instead of starting afresh.
  myself->main_camera_sift_mode = 1;
  Frame();
  EXPECT_NEAR(myself->main_camera_sift_param, halfWay - kFrame, kEps);
  // One frame of a one-second shift moves the camera by about a thirtieth of its way.
  EXPECT_LT(glm::distance(before, camera.localPosition()), 0.3f);
  // About 14 frames are left from there to 0; the rest shows that the parameter stops at 0 and
  // does not go below.
  Frames(20);
  EXPECT_EQ(myself->main_camera_sift_mode, -1);
  EXPECT_FLOAT_EQ(myself->main_camera_sift_param, 0.0f);
}

// Does without the fixture, so it sets the asset root, registers the prefab components and clears
// the shared input itself.
TEST(MyselfCodeWithoutProgressTest, APlayerOutsideTheGameStandsStillAndSaysWhy) {
  engine::AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
  RegisterPlayerPrefabComponents();
  engine::Input::Instance().Reset();
  std::vector<std::string> errors;
  // The listener writes into the local list, so it has to be removed before the list goes out of
  // scope.
  const int listener = engine::Log::AddListener([&errors](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  {
    engine::World world;
    engine::Object& player = engine::InstantiatePrefab("player/player");
    engine::Object& myself = *player.FindChild("Myself");
    engine::Input::Instance().QueuePointer(true, {100, 100});
    // A drag of 200 pixels, far over the threshold, so an active player would certainly walk.
    engine::Input::Instance().QueueMove({300, 100});
    for (int i = 0; i < 5; ++i) {
      // Input moves on before the world runs, so each frame sees the events queued for it.
      engine::Input::Instance().BeginFrame();
      world.RunFrame(1.0f / 30.0f);
    }
    // The height is compared too: the player must not even fall.
    EXPECT_EQ(myself.transform().position(), glm::vec3(0.0f));
    EXPECT_FALSE(myself.GetComponent<MyselfCode>()->active);
  }
  engine::Log::RemoveListener(listener);
  engine::Input::Instance().Reset();
  // Exactly one error over five frames means it is not repeated each frame. The assertion also
  // guards front() against an empty list.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("\"MainCode\""), std::string::npos) << errors.front();
}

}  // namespace
}  // namespace washday::test
