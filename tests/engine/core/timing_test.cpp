/*
 * Checks in which frame delayed calls and coroutine routines go on. Components note the frame
 * number at each step, and the tests compare these notes with exact frames. Frames are driven by
 * hand at 1/30 s; anything done before the first RunFrame counts as frame 0, and the first
 * RunFrame is frame 1. Several tests also check that no call or routine is left in the world's
 * lists afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class Timed : public Component {
 public:
  std::vector<long> fired;  // frame numbers
  std::vector<std::string> steps;
  void Fire() { fired.push_back(world().time().frameCount); }
  void Note(const std::string& step) { steps.push_back(step + "@" + std::to_string(world().time().frameCount)); }

  // Passes through each kind of wait in turn; the notes show the frame in which each one ended.
  Routine Sequence() {
    Note("begin");
    co_await NextFrame{};
    Note("next");
    co_await WaitSeconds{0.5};
    Note("half");
    co_await Child();
    Note("after-child");
  }
  Routine Child() {
    // The condition is a named local, so it lives in the coroutine's frame for as long as the
    // routine is suspended on it.
    const WaitUntil isReady{[this] { return ready; }};
    co_await isReady;
    Note("child");
  }
  bool ready = false;
};

TEST(Timing, InvokeFiresInTheFirstFrameItsDelayHasPassed) {
  World world;
  auto& timed = world.CreateObject("t").AddComponent<Timed>();
  timed.Invoke(&Timed::Fire, 0.5f);  // at time 0: 15 frames of 1/30 s
  // Five frames more than the delay needs, so a call that repeated or came late would show in the
  // list.
  for (int i = 0; i < 20; ++i) world.RunFrame(kFrame);
  EXPECT_EQ(timed.fired, (std::vector<long>{15}));
}

TEST(Timing, InvokeCanBeCancelledAndDiesWithItsComponent) {
  World world;
  auto& timed = world.CreateObject("t").AddComponent<Timed>();
  timed.Invoke(&Timed::Fire, 0.1f);
  EXPECT_TRUE(timed.IsInvoking(&Timed::Fire));
  timed.CancelInvoke(&Timed::Fire);
  EXPECT_FALSE(timed.IsInvoking(&Timed::Fire));

  Object& doomed = world.CreateObject("d");
  auto& other = doomed.AddComponent<Timed>();
  other.Invoke(&Timed::Fire, 0.1f);
  // The object goes at the end of the first frame, well before the 0.1 s have passed, and its
  // pending call must go with it.
  world.Destroy(doomed);
  for (int i = 0; i < 10; ++i) world.RunFrame(kFrame);
  EXPECT_TRUE(timed.fired.empty());
  EXPECT_EQ(world.delayedCalls().size(), 0u);
}

TEST(Timing, TimeScaleStretchesDelays) {
  World world;
  world.time().timeScale = 0.5f;
  auto& timed = world.CreateObject("t").AddComponent<Timed>();
  timed.Invoke(&Timed::Fire, 0.5f);
  for (int i = 0; i < 40; ++i) world.RunFrame(kFrame);
  // At half speed each frame adds 1/60 s of game time, so 0.5 s takes 30 frames. Frame numbers
  // themselves are not scaled.
  EXPECT_EQ(timed.fired, (std::vector<long>{30}));
}

TEST(Timing, RoutineWaitsForFramesSecondsConditionsAndChildren) {
  World world;
  auto& timed = world.CreateObject("t").AddComponent<Timed>();
  timed.StartRoutine(timed.Sequence());  // runs up to its first wait at once, in frame 0
  // The first wait ends in frame 1 and the 0.5 s, 15 frames, in frame 16. From there to frame 20
  // the child waits on its condition.
  for (int i = 0; i < 20; ++i) world.RunFrame(kFrame);
  timed.ready = true;
  world.RunFrame(kFrame);  // frame 21: the child's condition holds and the parent goes on at once
  EXPECT_EQ(timed.steps, (std::vector<std::string>{"begin@0", "next@1", "half@16", "child@21", "after-child@21"}));
  EXPECT_EQ(world.routines().size(), 0u);
}

TEST(Timing, RoutineStopsWhenItsObjectIsDeactivatedOrDestroyed) {
  World world;
  Object& object = world.CreateObject("t");
  auto& timed = object.AddComponent<Timed>();
  timed.StartRoutine(timed.Sequence());
  // Deactivating drops the routine at once, without a frame in between; destroying, further down,
  // is checked after the frame has ended.
  object.SetActive(false);
  EXPECT_EQ(world.routines().size(), 0u);
  object.SetActive(true);
  // Activating the object again does not bring the old routine back, so a new one is started for
  // the second case.
  timed.StartRoutine(timed.Sequence());
  world.Destroy(object);
  world.RunFrame(kFrame);
  EXPECT_EQ(world.routines().size(), 0u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class Chained : public Component {
 public:
  std::vector<long> steps;
  Routine Instant() { co_return; }
  Routine Outer() {
    co_await Instant();  // finishes at once, inside the await
    steps.push_back(world().time().frameCount);
    co_await Instant();
    steps.push_back(world().time().frameCount);
  }
};

TEST(Timing, AwaitingARoutineThatFinishesAtOnceGoesOnInTheNextStep) {
  World world;
  auto& chained = world.CreateObject("c").AddComponent<Chained>();
  chained.StartRoutine(chained.Outer());
  for (int i = 0; i < 3; ++i) world.RunFrame(1.0f / 30.0f);
  // Although Instant never waits, each await of it costs one step: the outer routine starts in
  // frame 0 and goes on in frames 1 and 2.
  EXPECT_EQ(chained.steps, (std::vector<long>{1, 2}));
  EXPECT_EQ(world.routines().size(), 0u);
}

class SideBySide : public Component {
 public:
  std::vector<std::string> log;
  bool allDone = false;
  // The name is taken by value, so the coroutine keeps its own copy; a reference to the caller's
  // temporary would dangle after the first wait. With 0 frames it runs to its end without
  // suspending.
  Routine After(std::string name, int frames) {
    log.push_back(name + " starts");
    for (int i = 0; i < frames; ++i) {
      const NextFrame next;
      co_await next;
    }
    log.push_back(name + " ends at " + std::to_string(world().time().frameCount));
  }
  Routine All() {
    std::vector<Routine> routines;
    routines.push_back(After("slow", 3));
    routines.push_back(After("quick", 1));
    routines.push_back(After("instant", 0));
    // The routines are moved in, so the combined routine owns them while it waits.
    Routine all = WhenAll(std::move(routines));
    co_await all;
    allDone = true;
    log.push_back("all done at " + std::to_string(world().time().frameCount));
  }
};

TEST(Timing, WhenAllStartsEveryRoutineAtOnceAndEndsWithTheLast) {
  World world;
  auto& sides = world.CreateObject("s").AddComponent<SideBySide>();
  sides.StartRoutine(sides.All());
  // Stops as soon as everything is done; the limit of 6 keeps a routine that never ends from
  // hanging the test.
  for (int i = 0; i < 6 && !sides.allDone; ++i) world.RunFrame(1.0f / 30.0f);
  // The instant routine ends before any frame has run, and the parent goes on in frame 3, the same
  // frame in which the slowest one ends.
  EXPECT_EQ(sides.log, (std::vector<std::string>{"slow starts", "quick starts", "instant starts", "instant ends at 0",
                                                 "quick ends at 1", "slow ends at 3", "all done at 3"}));
}

}  // namespace
}  // namespace engine
