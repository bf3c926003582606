/*
 * Drives an Animator frame by frame and checks the x position it gives its object, together with
 * the state it reports. The fixture writes four small clips and a controller that ties them to
 * states, and the expected numbers follow from a frame of 0.25 s. The first frame after a state
 * starts shows its start time and the clock moves from the second frame on, so n frames at speed 1
 * show (n - 1) * 0.25 s. A pose asked for by Play or CrossFade is therefore read after a further
 * frame has run.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "tests/engine/anim/anim_fixture.h"

namespace engine {
namespace {

class AnimatorPlayback : public test::AnimFixture {
 protected:
  void SetUp() override {
    AnimFixture::SetUp();
    // x stays 0 for two seconds; x runs 0 → 20 over two seconds; x sits at 10; x slides 0 → 10 once.
    WriteAnim("rest", R"({"wrap": "loop", "curves": [{"property": "localPosition.x", "keys": [[0, 0], [2, 0]]}]})");
    WriteAnim("run", R"({"wrap": "loop", "curves": [{"property": "localPosition.x", "keys": [[0, 0], [2, 20]]}]})");
    WriteAnim("ten", R"({"curves": [{"property": "localPosition.x", "keys": [[0, 10], [1, 10]]}]})");
    WriteAnim("slide", R"({"curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 10]]}]})");
    // Looping is set in two ways here: IDLE and RUN take it from their clip's wrap, while TEN sets
    // it on the state because its clip names no wrap. SLIDE does not loop, and at speed 2 it
    // crosses its one-second clip in half a second.
    WriteAnim("walker", R"({"defaultState": "IDLE", "states": [
        {"name": "IDLE", "clip": "rest"}, {"name": "RUN", "clip": "run"},
        {"name": "TEN", "clip": "ten", "loop": true}, {"name": "SLIDE", "clip": "slide", "speed": 2}]})");
    animator.controller = "walker";
  }

  float x() const { return body.transform().localPosition().x; }

  Object& body = world.CreateObject("body");
  Animator& animator = body.AddComponent<Animator>();
};

TEST_F(AnimatorPlayback, StartsInTheDefaultState) {
  RunFrames(2);
  const AnimatorStateInfo state = animator.GetCurrentState();
  EXPECT_TRUE(state.IsName("IDLE"));
  EXPECT_TRUE(state.loop);  // from the clip's wrap
  EXPECT_FLOAT_EQ(state.length, 2.0f);
  // The second frame is the first to advance the clock: 0.25 s of a 2 s clip is 0.125.
  EXPECT_NEAR(state.normalizedTime, 0.125f, 1e-6f);
}

TEST_F(AnimatorPlayback, PlaysAStateFromANormalisedTime) {
  animator.Play("RUN", -1, 0.5f);
  RunFrames(1);
  // Half of the 2 s clip is 1 s, where the ramp stands at 10. The next frame adds 0.25 s, which is
  // 2.5 on a slope of 10 per second.
  EXPECT_NEAR(x(), 10.0f, 1e-4f);
  EXPECT_NEAR(animator.GetCurrentState().normalizedTime, 0.5f, 1e-6f);
  RunFrames(1);
  EXPECT_NEAR(x(), 12.5f, 1e-4f);
  animator.Play("RUN", -1, 0.0f);  // restarts a current state
  RunFrames(1);
  EXPECT_NEAR(x(), 0.0f, 1e-4f);
}

TEST_F(AnimatorPlayback, PlayWithoutATimeLeavesACurrentStateRunning) {
  animator.Play("RUN");
  RunFrames(3);
  animator.Play("RUN");
  RunFrames(1);
  // Three frames reach 0.5 s and the fourth 0.75 s, so x is 7.5. A restart by the second Play
  // would show 0 instead.
  EXPECT_NEAR(x(), 7.5f, 1e-4f);
}

TEST_F(AnimatorPlayback, HoldsAStateAtANormalisedTimeWithSpeedZero) {
  animator.Play("RUN");
  RunFrames(3);
  animator.speed = 0.0f;
  animator.Play(animator.GetCurrentState().name, 0, 0.25f);
  RunFrames(10);
  // A quarter of 2 s is 0.5 s, so x is 5. Ten frames at speed zero must not move it, yet the
  // requested time still has to be applied.
  EXPECT_NEAR(x(), 5.0f, 1e-4f);
  EXPECT_NEAR(animator.GetCurrentState().normalizedTime, 0.25f, 1e-6f);
}

TEST_F(AnimatorPlayback, ANonLoopingStateHoldsItsLastPose) {
  animator.Play("SLIDE");
  RunFrames(6);  // at speed 2: past the end after three frames
  EXPECT_NEAR(x(), 10.0f, 1e-4f);
  // Five advances of 0.5 clip seconds give about 2.5, so the time runs on past 1 while the pose
  // stays at the last key.
  EXPECT_GT(animator.GetCurrentState().normalizedTime, 1.0f);
}

TEST_F(AnimatorPlayback, CrossFadeBlendsByWeightOverSeconds) {
  RunFrames(1);
  animator.CrossFadeInFixedTime("TEN", 1.0f);
  std::vector<float> xs;
  std::vector<bool> fading;
  for (int i = 0; i < 6; ++i) {
    RunFrames(1);
    xs.push_back(x());
    fading.push_back(animator.IsInTransition());
  }
  // IDLE holds x at 0 and TEN at 10, so x is ten times TEN's weight. The weight starts at 0 and
  // grows by 0.25 s / 1 s per frame; the fade counts as over on the frame that reaches 1.
  const std::vector<float> expected{0.0f, 2.5f, 5.0f, 7.5f, 10.0f, 10.0f};  // start, middle, end, after
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f) << "frame " << i;
  EXPECT_EQ(fading, (std::vector<bool>{true, true, true, true, false, false}));
  EXPECT_TRUE(animator.GetCurrentState().IsName("TEN"));
}

TEST_F(AnimatorPlayback, DuringAFadeTheCurrentStateIsTheOneBeingLeft) {
  RunFrames(1);
  animator.CrossFadeInFixedTime("TEN", 1.0f);
  RunFrames(2);
  EXPECT_TRUE(animator.GetCurrentState().IsName("IDLE"));
  EXPECT_TRUE(animator.GetNextState().IsName("TEN"));
}

TEST_F(AnimatorPlayback, CrossFadeLengthIsAShareOfTheCurrentState) {
  RunFrames(1);
  animator.CrossFade("TEN", 0.25f);  // a quarter of IDLE's 2 s
  RunFrames(2);
  // The fade lasts 0.25 * 2 s = 0.5 s, so the weights over three frames are 0, 0.5 and 1.
  EXPECT_NEAR(x(), 5.0f, 1e-4f);
  RunFrames(1);
  EXPECT_NEAR(x(), 10.0f, 1e-4f);
  EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorPlayback, CrossFadeIntoTheCurrentStateChangesNothing) {
  animator.Play("RUN");
  RunFrames(2);
  animator.CrossFade("RUN", 0.5f);
  RunFrames(1);
  EXPECT_FALSE(animator.IsInTransition());
  // RUN is at 0.25 s after two frames and simply goes on to 0.5 s.
  EXPECT_NEAR(x(), 5.0f, 1e-4f);
}

TEST_F(AnimatorPlayback, UnknownStatesAndLayersAreLoggedAndIgnored) {
  animator.Play("FLY");
  animator.CrossFade("SWIM", 0.1f, 0);
  animator.Play("RUN", 1, 0.0f);
  RunFrames(1);
  EXPECT_TRUE(animator.GetCurrentState().IsName("IDLE"));
  // One problem is expected for each of the three bad calls. The assertion stops the test here on
  // a mismatch, before the entries are indexed.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("no state \"FLY\""), std::string::npos) << problems[0];
  EXPECT_NE(problems[2].find("no layer 1"), std::string::npos) << problems[2];
}

TEST_F(AnimatorPlayback, AMissingControllerIsLoggedOnceAndLeavesTheObjectAlone) {
  animator.controller = "nobody";
  body.transform().SetLocalPosition({3, 0, 0});
  RunFrames(3);
  animator.Play("RUN");
  // Neither the frames nor the late Play may overwrite the position set by hand, and the Play must
  // not log the missing controller a second time.
  EXPECT_FLOAT_EQ(x(), 3.0f);
  EXPECT_EQ(problems.size(), 1u);
  EXPECT_TRUE(animator.GetCurrentState().name.empty());
}

}  // namespace
}  // namespace engine
