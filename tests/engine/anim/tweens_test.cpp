/*
 * Checks the easing functions on their own, then tweens that move and scale an object while a
 * world runs in fixed steps. A tween is started through Tweens, adjusted by chained calls, and
 * advanced by RunFrame; the tests then read the transform, the handle and the count of active
 * tweens. Unless a delay is set, a tween makes progress on the first frame after it is started, so
 * a tween of 1 s is done after four frames.
 */
#include "engine/anim/tweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"

namespace engine {
namespace {

// A quarter second is exact in binary, so the frames add up to the durations used here without
// rounding.
constexpr float kFrame = 0.25f;

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MapTimeToProgress) {
  EXPECT_NEAR(Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f);
}

// OutQuad is 1 - (1 - t)^2, so 0.25 gives 1 - 0.5625 = 0.4375. The sine eases follow a quarter
// wave, or half a wave for InOutSine, which is where the square root of one half comes from.
INSTANTIATE_TEST_SUITE_P(Eases, EaseValues,
                         ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::OutQuad, 0.25f, 0.4375f},
                                           EaseCase{Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
                                           EaseCase{Ease::OutSine, 0.5f, std::sqrt(0.5f)},
                                           EaseCase{Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::sqrt(0.5f))},
                                           EaseCase{Ease::InOutSine, 0.5f, 0.5f}));

// If an ease missed 1 at the end, a tween would stop short of its target or jump on its last
// frame.
TEST(Eases, EveryEaseRunsFromZeroToOne) {
  for (Ease ease : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::OutQuad}) {
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f);
  }
}

class TweenRun : public ::testing::Test {
 protected:
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }
  // The x the object shows after each of the given number of frames.
  std::vector<float> XsOver(int frames) {
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      xs.push_back(box.transform().position().x);
    }
    return xs;
  }
  static void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-4f) << "axis " << axis;
  }
  static void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A failed ASSERT leaves this helper but not the test that called it; it is here to keep the
    // loop below within both vectors.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "frame " << i;
  }

  World world;
  // Tweens takes the world, so it is declared after it: it is then built later and destroyed
  // earlier.
  Tweens tweens{world};
  Object& box = world.CreateObject("box");
};

TEST_F(TweenRun, DefaultEaseStartsFastAndArrivesGently) {
  tweens.MoveX(box.transform(), 10.0f, 1.0f);
  // With no ease set the values are those of OutQuad: 10 * 0.4375, 10 * 0.75, 10 * 0.9375, then
  // the target, which holds once the tween is over.
  ExpectNear(XsOver(5), {4.375f, 7.5f, 9.375f, 10.0f, 10.0f});
}

TEST_F(TweenRun, SineEasesOverTime) {
  tweens.MoveX(box.transform(), 10.0f, 0.5f).SetEase(Ease::OutSine);
  ExpectNear(XsOver(2), {10.0f * std::sqrt(0.5f), 10.0f});
  tweens.MoveX(box.transform(), 0.0f, 0.5f).SetEase(Ease::InSine);
  ExpectNear(XsOver(2), {10.0f * std::sqrt(0.5f), 0.0f});
  tweens.MoveX(box.transform(), 10.0f, 1.0f).SetEase(Ease::InOutSine);
  // This tween lasts 1 s and just its first half is looked at; the ones before it ran to their
  // ends, so each starts where the last one stopped.
  ExpectNear(XsOver(2), {10.0f * 0.5f * (1.0f - std::sqrt(0.5f)), 5.0f});
}

TEST_F(TweenRun, OneAxisLeavesTheOthersToWhoeverMovesThem) {
  tweens.MoveY(box.transform(), 4.0f, 1.0f).SetEase(Ease::Linear);
  RunFrames(1);
  // Something else changes x and z while the tween runs, and keeps the y of the moment. A tween
  // that wrote back a whole position stored at its start would undo this.
  box.transform().SetPosition({7, box.transform().position().y, 3});
  RunFrames(3);
  EXPECT_EQ(box.transform().position(), glm::vec3(7, 4, 3));
}

TEST_F(TweenRun, WorldAndLocalMovesAndScales) {
  Object& parent = world.CreateObject("parent");
  parent.transform().SetPosition({5, 0, 0});
  box.SetParent(&parent, false);
  tweens.Move(box.transform(), {10, 2, 0}, 0.5f);
  tweens.ScaleZ(box.transform(), 3.0f, 0.5f);
  RunFrames(2);
  ExpectNear(box.transform().position(), {10, 2, 0});
  // The parent stands at x = 5, so world x 10 is local x 5. The local move to zero further down
  // ends at world x 5 for the same reason.
  ExpectNear(box.transform().localPosition(), {5, 2, 0});
  ExpectNear(box.transform().localScale(), {1, 1, 3});
  tweens.LocalMove(box.transform(), {0, 0, 0}, 0.5f);
  tweens.Scale(box.transform(), {2, 2, 2}, 0.5f);
  RunFrames(2);
  ExpectNear(box.transform().position(), {5, 0, 0});
  ExpectNear(box.transform().localScale(), {2, 2, 2});
}

TEST_F(TweenRun, ADelayedTweenReadsItsStartWhenItStarts) {
  tweens.MoveX(box.transform(), 10.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  RunFrames(1);
  EXPECT_FLOAT_EQ(box.transform().position().x, 0.0f);
  box.transform().SetPosition({6, 0, 0});
  // Starting from 6, half of the remaining 4 gives 8. Had the start been read when the tween was
  // created, that frame would show 5.
  ExpectNear(XsOver(3), {6.0f, 8.0f, 10.0f});  // the delay runs out at the end of the second frame
}

TEST_F(TweenRun, CompletionCallsBackOnceAndEnds) {
  int completed = 0;
  Tween tween = tweens.ScaleY(box.transform(), 0.8f, 0.5f).OnComplete([&] { ++completed; });
  RunFrames(1);
  EXPECT_TRUE(tween.IsActive());
  // The tween needs one more frame; the other three would expose a callback that fires again.
  RunFrames(4);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenRun, AKilledTweenStaysWhereItStands) {
  int completed = 0;
  Tween tween = tweens.MoveX(box.transform(), 10.0f, 1.0f).OnComplete([&] { ++completed; });
  RunFrames(2);
  tween.Kill();
  RunFrames(4);
  EXPECT_FLOAT_EQ(box.transform().position().x, 7.5f);
  EXPECT_EQ(completed, 0);
  tween.Kill(true);  // already gone: nothing happens
  // The handle outlives its tween, and a late request to complete it must not move the box to 10.
  EXPECT_FLOAT_EQ(box.transform().position().x, 7.5f);
}

TEST_F(TweenRun, KillingWithCompletionJumpsToTheEnd) {
  int completed = 0;
  Tween tween = tweens.MoveX(box.transform(), 10.0f, 1.0f).OnComplete([&] { ++completed; });
  RunFrames(1);
  tween.Kill(true);
  // No frame runs in between: Kill itself applies the end value and calls the callback before it
  // returns.
  EXPECT_FLOAT_EQ(box.transform().position().x, 10.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenRun, KillingAnObjectsTweensLeavesOthersRunning) {
  Object& other = world.CreateObject("other");
  tweens.MoveX(box.transform(), 10.0f, 1.0f);
  tweens.ScaleX(box.transform(), 2.0f, 1.0f);
  tweens.MoveX(other.transform(), 10.0f, 1.0f);
  RunFrames(1);
  // Kill by object returns how many tweens it ended: the move and the scale of this box. The box
  // then stays at its first-frame value of 4.375.
  EXPECT_EQ(tweens.Kill(box), 2);
  RunFrames(4);
  EXPECT_FLOAT_EQ(box.transform().position().x, 4.375f);
  EXPECT_FLOAT_EQ(other.transform().position().x, 10.0f);
}

TEST_F(TweenRun, ATweenOfADestroyedObjectEndsQuietly) {
  int completed = 0;
  Tween tween = tweens.MoveX(box.transform(), 10.0f, 1.0f).OnComplete([&] { ++completed; });
  RunFrames(1);
  // The tween still refers to the box's transform, so it has to notice the loss itself. Neither
  // the later frames nor the completing Kill may write to the object or call the callback.
  world.Destroy(box);
  RunFrames(5);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(tween.IsActive());
  tween.Kill(true);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenRun, FollowsScaledTime) {
  world.time().timeScale = 0.5f;
  tweens.MoveX(box.transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
  // At half speed a frame is worth 0.125 s, an eighth of the way.
  ExpectNear(XsOver(2), {1.25f, 2.5f});
}

TEST_F(TweenRun, ACallbackCanStartTheNextTween) {
  tweens.MoveX(box.transform(), 10.0f, 0.25f).OnComplete([&] { tweens.MoveX(box.transform(), 0.0f, 0.25f); });
  // The callback adds a tween while the others are being advanced. The new one must wait for the
  // next frame: if it ran in the same one, the first value would be 0 instead of 10.
  ExpectNear(XsOver(2), {10.0f, 0.0f});
}

TEST_F(TweenRun, AZeroLengthTweenEndsOnItsFirstFrame) {
  tweens.ScaleZ(box.transform(), 0.3f, 0.0f);
  RunFrames(1);
  // Progress cannot be found by dividing by a duration of 0, so the end value has to be set
  // directly.
  EXPECT_FLOAT_EQ(box.transform().localScale().z, 0.3f);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace engine
