/*
 * Checks which callbacks a world makes on its components, in what order and how often. Recorder
 * components write a line such as "a.Update" to a shared journal, and the tests run frames and
 * compare the lines, clearing them between phases. The last tests let callbacks throw and read the
 * recorded errors from the log, which outlasts a single world and so is cleared before the frame
 * under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/engine/core/recorder.h"

namespace engine::test {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class Lifecycle : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order of declaration, so this one has to stay above the
  // world.
  Journal journal;  // outlives the world, whose teardown still writes to it
  World world;
};

TEST_F(Lifecycle, FirstFrameRunsCallbacksInFrameOrderAndCreationOrder) {
  Object& a = world.CreateObject("a");
  a.AddComponent<Recorder>(journal, "a");
  Object& b = world.CreateObject("b");
  b.AddComponent<Recorder>(journal, "b");
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  journal.lines.clear();

  world.RunFrame(kFrame);  // 0.0333 s: one fixed step of 0.02 s
  // No FixedUpdate appears although the frame is long enough for a step: fixed steps run ahead of
  // Start, and a component that has not started is left out.
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, FixedStepsAtThirtyFramesPerSecondAverageFiftyPerSecond) {
  world.CreateObject("a").AddComponent<Recorder>(journal, "a");
  // This frame uses 0.02 s of its 0.0333 s and carries 0.0133 s over. With the 1 s that follows,
  // that makes 1.0133 s, enough for 50 whole steps.
  world.RunFrame(kFrame);  // Start happens first; fixed steps count from here
  journal.lines.clear();
  for (int frame = 0; frame < 30; ++frame) world.RunFrame(kFrame);
  EXPECT_EQ(journal.Count("a.Update"), 30u);
  EXPECT_EQ(journal.Count("a.LateUpdate"), 30u);
  // 30 frames of 1/30 s after the first: 1.0333 s of time in all, 51 steps of 0.02 s, one before Start.
  EXPECT_EQ(journal.Count("a.FixedUpdate"), 50u);
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
  Object& parent = world.CreateObject("parent");
  parent.SetActive(false);
  // The child is active itself but sits below an inactive parent, which is enough to hold back
  // even Awake.
  Object& child = world.CreateObject("child", &parent);
  child.AddComponent<Recorder>(journal, "c");
  world.RunFrame(kFrame);
  EXPECT_TRUE(journal.lines.empty());

  parent.SetActive(true);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.Count("c.Start"), 1u);

  journal.lines.clear();
  parent.SetActive(false);
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(Lifecycle, DisabledComponentStartsWhenEnabledAndSkipsUpdatesMeanwhile) {
  auto& recorder = world.CreateObject("a").AddComponent<Recorder>(journal, "a");
  // The component was enabled when added, so Awake and OnEnable have already run; only Start is
  // still owed and waits for the first frame in which it is enabled.
  recorder.SetEnabled(false);
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.Count("a.Start"), 0u);
  EXPECT_EQ(journal.Count("a.Update"), 0u);
  recorder.SetEnabled(true);
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.Count("a.Start"), 1u);
  EXPECT_EQ(journal.Count("a.Update"), 1u);
  EXPECT_EQ(journal.Count("a.OnEnable"), 2u);  // once on creation, once re-enabled
}

// Adds one recorder from inside its first Update, so that a component appears while the world is
// going through the others.
class Spawner : public Component {
 public:
  explicit Spawner(Journal& journal) : journal_(journal) {}
  void Update() override {
    if (spawned_) return;
    spawned_ = true;
    world().CreateObject("late").AddComponent<Recorder>(journal_, "late");
  }

 private:
  Journal& journal_;
  bool spawned_ = false;
};

// Awake runs inside AddComponent, but Start waits for the next frame, and no Update or LateUpdate
// comes before Start.
TEST_F(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
  world.CreateObject("spawner").AddComponent<Spawner>(journal);
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.Count("late.Awake"), 1u);
  EXPECT_EQ(journal.Count("late.Start"), 0u);
  EXPECT_EQ(journal.Count("late.Update"), 0u);
  EXPECT_EQ(journal.Count("late.LateUpdate"), 0u);
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.Count("late.Start"), 1u);
  EXPECT_EQ(journal.Count("late.Update"), 1u);
}

TEST_F(Lifecycle, BatchWakesComponentsTogetherAtItsEnd) {
  // The mark returned here has to be handed to EndAwakeBatch, which then wakes what was added
  // since.
  const size_t mark = world.BeginAwakeBatch();
  world.CreateObject("a").AddComponent<Recorder>(journal, "a");
  world.CreateObject("b").AddComponent<Recorder>(journal, "b");
  EXPECT_TRUE(journal.lines.empty());
  world.EndAwakeBatch(mark);
  // Each component gets its Awake and OnEnable as a pair; the batch does not run every Awake
  // first.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

// A dormant callback is passed by until woken; the others go on, and a component that
// takes the slot of a dormant one that went is not dormant.
TEST_F(Lifecycle, DormantCallbacksAreSkippedUntilWoken) {
  Object& object = world.CreateObject("a");
  Recorder& a = object.AddComponent<Recorder>(journal, "a");
  world.RunFrame(kFrame);
  world.SetCallbacksDormant(a, kCallLateUpdate | kCallFixedUpdate, true);
  // The first frame left 0.0133 s over, so each frame of 0.02 s brings the total to 0.0333 s:
  // exactly one step, with the same rest again. A missing FixedUpdate is therefore due to
  // dormancy, not to a lack of time.
  constexpr float kOneStep = 0.02f;  // one fixed step a frame
  journal.lines.clear();
  world.RunFrame(kOneStep);
  EXPECT_EQ(journal.lines, std::vector<std::string>{"a.Update"});
  // Only the fixed step bit is cleared; LateUpdate stays dormant and so is missing from the lines
  // below.
  world.SetCallbacksDormant(a, kCallFixedUpdate, false);
  journal.lines.clear();
  world.RunFrame(kOneStep);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.FixedUpdate", "a.Update"}));

  // Destroyed at once while LateUpdate is still dormant, so the next component can take the slot
  // and would show any leftover dormancy.
  world.DestroyNow(object);
  Object& next = world.CreateObject("b");
  next.AddComponent<Recorder>(journal, "b");
  journal.lines.clear();
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "b.LateUpdate"), 2);
}

class Empty : public Component {};

// The mask is worked out from the type alone, without an instance. Recorder also has Awake and
// Start, but those are not called every frame and have no bit in it.
TEST(CallbackMask, OnlyOverriddenPerFrameCallbacksAreCalled) {
  EXPECT_EQ(CallbackMaskOf<Empty>(), 0u);
  EXPECT_EQ(CallbackMaskOf<Recorder>(), kCallUpdate | kCallLateUpdate | kCallFixedUpdate);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

class Faulty : public Component {
 public:
  void Update() override { throw std::runtime_error("broken table"); }
};

TEST(Faults, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  Journal journal;
  World world;
  world.CreateObject("faulty").AddComponent<Faulty>();
  // Created after the faulty one, so its Update comes later in the same frame and shows that the
  // exception did not end the round.
  world.CreateObject("next").AddComponent<Recorder>(journal, "next");
  Log::ClearRecorded();
  world.RunFrame(1.0f / 30.0f);
  EXPECT_EQ(journal.Count("next.Update"), 1u);
  ASSERT_EQ(Log::Errors().size(), 1u);
  EXPECT_EQ(Log::Errors()[0], "\"faulty\" Update failed: broken table");
}

// Throws what it is given from Update, after destroying its own object if told to.
class Thrower : public Component {
 public:
  std::function<void()> fail;
  bool destroyFirst = false;
  void Update() override {
    const std::function<void()> failNow = fail;  // this component goes with its object
    if (destroyFirst) world().DestroyNow(object());
    // After DestroyNow this component no longer exists, so from here on only the local copy may be
    // used, not a member.
    failNow();
  }
};

TEST(Faults, AFailedCallNamesItsObjectWhileTheObjectExists) {
  struct Case {
    const char* what;
    std::function<void()> fail;
    bool destroyFirst;
    const char* logged;
  };
  // An int carries no message, so that line ends after "failed". Once the object is gone its name
  // cannot be read, and a fixed phrase stands in its place.
  const Case cases[] = {
      {"standard exception", [] { throw std::runtime_error("broken table"); }, false,
       "\"faulty\" Update failed: broken table"},
      {"anything else thrown", [] { throw 7; }, false, "\"faulty\" Update failed"},
      {"object destroyed by the call", [] { throw std::runtime_error("gone"); }, true,
       "a destroyed object Update failed: gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case keeps the previous thrower from failing again in this frame and
    // adding a second error.
    World world;
    Thrower& thrower = world.CreateObject("faulty").AddComponent<Thrower>();
    thrower.fail = c.fail;
    thrower.destroyFirst = c.destroyFirst;
    Log::ClearRecorded();
    world.RunFrame(1.0f / 30.0f);
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_EQ(Log::Errors()[0], c.logged);
  }
}

}  // namespace
}  // namespace engine::test
