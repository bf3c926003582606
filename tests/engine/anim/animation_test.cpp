/*
 * Tests how the Animation component plays clips: sampling and wrap modes, start time and speed,
 * stopping, switching, events, faulty clips and loading through prefabs. Each test gets a fresh
 * host object with a child "lamp" and a set of small clips written as JSON to a temporary assets
 * folder. A test calls Play, steps the world by fixed frames and then reads the pose, the heard
 * events or the logged problems. The first frame after Play shows the start time, so n frames of
 * 0.25 s at normal speed reach (n - 1) * 0.25 s.
 */
#include "engine/anim/animation.h"

#include <gtest/gtest.h>

#include "engine/anim/animated_property.h"
#include "engine/anim/animator.h"
#include "engine/anim/register_anim_components.h"
#include "engine/data/prefabs.h"
#include "tests/engine/anim/anim_fixture.h"

namespace engine {
namespace {

// Counts the animation events it hears, by method and argument.
class EventLog : public Component {
 public:
  // In call order, with the argument appended: Hit with 5 is stored as "Hit5".
  std::vector<std::string> heard;
  void Hit(int arg) { heard.push_back("Hit" + std::to_string(arg)); }
  void Ping() { heard.push_back("Ping"); }
  // These names are what the "method" entries of the clips refer to, so they must match.
  static void Describe(Fields<EventLog>& f) { f.Method("Hit", &EventLog::Hit).Method("Ping", &EventLog::Ping); }
};

// A component with a float property that clips can drive, like a UI image's alpha.
class Tint : public Component, public AnimatedProperty {
 public:
  float alpha = 1.0f;
  // False reports a property this component does not have, as happens for the "glow" curve of the
  // fade clip.
  bool SetAnimatedFloat(std::string_view property, float value) override {
    if (property != "alpha") return false;
    alpha = value;
    return true;
  }
};

class AnimationPlayback : public test::AnimFixture {
 protected:
  // Runs once for this suite and again for ClipSampling, which inherits it, while the registry is
  // shared by the whole process; hence the check before registering.
  static void SetUpTestSuite() {
    if (!ComponentRegistry::Instance().Find("EventLog")) ComponentRegistry::Instance().Register<EventLog>("EventLog");
  }

  void SetUp() override {
    // Must come first: it chooses and creates the folder that WriteAnim writes to.
    AnimFixture::SetUp();
    // Climbs from 0 to 10 in one second, or 2.5 per default frame. The next two clips differ from
    // it only in their wrap mode.
    WriteAnim("rise", R"({"wrap": "once", "curves": [{"property": "localPosition.y", "keys": [[0, 0], [1, 10]]}]})");
    WriteAnim("rise_loop",
              R"({"wrap": "loop", "curves": [{"property": "localPosition.y", "keys": [[0, 0], [1, 10]]}]})");
    WriteAnim("rise_hold",
              R"({"wrap": "clampForever", "curves": [{"property": "localPosition.y", "keys": [[0, 0], [1, 10]]}]})");
    // The explicit length holds the lamp off for the second half; the last key alone is at 0.5.
    WriteAnim("blink", R"({"wrap": "loop", "length": 1,
        "curves": [{"path": "lamp", "property": "active", "keys": [[0, 1], [0.5, 0]]}]})");
    WriteAnim(
        "fade",
        R"({"curves": [{"property": "alpha", "keys": [[0, 1], [1, 0]]}, {"property": "glow", "keys": [[0, 1]]}]})");
    WriteAnim("beats", R"({"wrap": "once", "length": 1, "events": [
        {"time": 0, "method": "Hit", "arg": 0}, {"time": 0.5, "method": "Hit", "arg": 5}, {"time": 1, "method": "Hit", "arg": 10}]})");
    WriteAnim("beats_loop", R"({"wrap": "loop", "length": 1, "events": [{"time": 0.5, "method": "Ping"}]})");
    lamp = &world.CreateObject("lamp", &host);
    // With automatic play off, nothing moves until a test calls Play.
    animation.playAutomatically = false;
    animation.clips = {"rise", "rise_loop", "rise_hold", "blink", "fade", "beats", "beats_loop"};
  }

  float y() const { return host.transform().localPosition().y; }

  // Members are built in the order of their declaration, so host must stay above the two
  // components added to it. All of them exist before SetUp writes the clips.
  Object& host = world.CreateObject("host");
  Object* lamp = nullptr;
  Animation& animation = host.AddComponent<Animation>();
  EventLog& events = host.AddComponent<EventLog>();
};

struct SampleCase {
  const char* clip;
  int frames;  // of 0.25 s after Play; the first shows time 0
  float y;
  bool playing;
};

class ClipSampling : public AnimationPlayback, public ::testing::WithParamInterface<SampleCase> {};

// Frame 3 of "rise" is at 0.5 s and so at height 5. Frame 6 of "rise_loop" is at 1.25 s, which
// wraps to 0.25 s and gives 2.5. Frame 9 of "rise_hold" is at 2 s, still at 10 and still playing,
// where "rise" has ended.
TEST_P(ClipSampling, ShowsTheClipAtItsTime) {
  const SampleCase& c = GetParam();
  animation.Play(c.clip);
  RunFrames(c.frames);
  EXPECT_NEAR(y(), c.y, 1e-4f);
  EXPECT_EQ(animation.IsPlaying(c.clip), c.playing);
}

INSTANTIATE_TEST_SUITE_P(Wraps, ClipSampling,
                         ::testing::Values(SampleCase{"rise", 1, 0.0f, true}, SampleCase{"rise", 3, 5.0f, true},
                                           SampleCase{"rise", 5, 10.0f, false},  // ends on reaching its end
                                           SampleCase{"rise", 8, 10.0f, false},  // and keeps the last pose
                                           SampleCase{"rise_loop", 5, 0.0f, true},
                                           SampleCase{"rise_loop", 6, 2.5f, true},
                                           SampleCase{"rise_hold", 9, 10.0f, true}));

TEST_F(AnimationPlayback, DrivesRotationAndScaleOfAChild) {
  WriteAnim("turn", R"({"curves": [
      {"path": "lamp", "property": "localEulerAngles.y", "keys": [[0, 0], [1, 90]]},
      {"path": "lamp", "property": "localScale.x", "keys": [[0, 1], [1, 3]]}]})");
  // The four curves together form one quaternion, a quarter turn about y, which swings the host's
  // forward direction onto +x.
  WriteAnim("face_right", R"({"curves": [
      {"property": "localRotation.x", "keys": [[0, 0]]}, {"property": "localRotation.y", "keys": [[0, 0.7071068]]},
      {"property": "localRotation.z", "keys": [[0, 0]]}, {"property": "localRotation.w", "keys": [[0, 0.7071068]]}]})");
  animation.clips = {"turn", "face_right"};
  animation.Play("turn");
  // Three frames reach 0.5 s, halfway along both curves: 45 of 90 degrees, and scale 2 between 1
  // and 3.
  RunFrames(3);
  EXPECT_NEAR(lamp->transform().localEulerAngles().y, 45.0f, 1e-3f);
  EXPECT_NEAR(lamp->transform().localScale().x, 2.0f, 1e-4f);
  animation.Play("face_right");
  RunFrames(1);
  EXPECT_NEAR(host.transform().forward().x, 1.0f, 1e-4f);
}

// The six frames fall at 0, 0.25, 0.5, 0.75, 1 and 1.25 s. The value steps at a key instead of
// blending, and the last two frames belong to the second pass.
TEST_F(AnimationPlayback, ActiveStepsSwitchAChild) {
  animation.Play("blink");
  std::vector<bool> shown;
  for (int i = 0; i < 6; ++i) {
    RunFrames(1);
    shown.push_back(lamp->activeSelf());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true, true}));
}

TEST_F(AnimationPlayback, StartsWhereItsStateWasSetAndAtItsSpeed) {
  animation.GetState("rise")->SetNormalizedTime(0.5f);
  animation.Play("rise");
  RunFrames(1);
  EXPECT_NEAR(y(), 5.0f, 1e-4f);

  // Stopping rewinds the state, so the second half of the test starts from 0 again. Its second
  // frame then moves 0.25 s at double speed, to 0.5 s.
  animation.Stop();
  animation.GetState("rise")->speed = 2.0f;
  animation.Play("rise");
  RunFrames(2);
  EXPECT_NEAR(y(), 5.0f, 1e-4f);
  EXPECT_NEAR(animation.GetState("rise")->time, 0.5f, 1e-6f);
}

// The time goes back to 0 while the host stays at height 5; only the first frame after the new
// Play moves it down to 0.
TEST_F(AnimationPlayback, StopRewindsAndKeepsThePose) {
  animation.Play("rise");
  RunFrames(3);
  animation.Stop();
  RunFrames(2);
  EXPECT_FALSE(animation.isPlaying());
  EXPECT_FLOAT_EQ(animation.GetState("rise")->time, 0.0f);
  EXPECT_NEAR(y(), 5.0f, 1e-4f);
  animation.Play("rise");
  RunFrames(1);
  EXPECT_NEAR(y(), 0.0f, 1e-4f);
}

TEST_F(AnimationPlayback, PlayingAnotherClipStopsTheFirstAndReplayingGoesOn) {
  animation.Play("rise");
  RunFrames(2);
  animation.Play("rise");  // already playing: no restart
  RunFrames(1);
  // The third frame in all is at 0.5 s; a restart would have shown height 0.
  EXPECT_NEAR(y(), 5.0f, 1e-4f);
  animation.Play("blink");
  EXPECT_FALSE(animation.IsPlaying("rise"));
  EXPECT_TRUE(animation.IsPlaying("blink"));
}

// Plays the clip its host names from Update, once.
class PlayFromUpdate : public Component {
 public:
  Animation* animation = nullptr;
  std::string clip;
  // Clearing the name after Play makes it a single shot; setting clip again arms it for the next
  // Update.
  void Update() override {
    if (clip.empty()) return;
    animation->Play(clip);
    clip.clear();
  }
};

// Long idle, with nothing to do each frame, it still shows a clip played from an Update in that frame.
TEST_F(AnimationPlayback, AClipPlayedAfterALongIdleShowsInTheSameFrame) {
  auto& player = host.AddComponent<PlayFromUpdate>();
  player.animation = &animation;
  RunFrames(20);
  // Starting halfway makes the first shown pose height 5, which cannot be mistaken for the
  // untouched host at 0.
  animation.GetState("rise")->SetNormalizedTime(0.5f);
  player.clip = "rise";
  RunFrames(1);
  EXPECT_NEAR(y(), 5.0f, 1e-4f);
  RunFrames(1);
  EXPECT_NEAR(y(), 7.5f, 1e-4f);
}

TEST_F(AnimationPlayback, PlaysTheDefaultClipWhenEnabled) {
  Object& other = world.CreateObject("other");
  // Inactive while the component is added, so that clip is already set when the object is enabled.
  // Play is never called and no frame is run.
  other.SetActive(false);
  auto& autoPlay = other.AddComponent<Animation>();
  autoPlay.clip = "rise";
  other.SetActive(true);
  EXPECT_TRUE(autoPlay.IsPlaying("rise"));
}

// The curve on "glow" finds no taker in any of the three frames, yet a single problem is expected,
// and "alpha" on the same clip still reaches 0.5.
TEST_F(AnimationPlayback, DrivesFloatPropertiesAndLogsUnknownOnesOnce) {
  Tint& tint = host.AddComponent<Tint>();
  animation.Play("fade");
  RunFrames(3);
  EXPECT_NEAR(tint.alpha, 0.5f, 1e-4f);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("glow"), std::string::npos) << problems[0];
}

TEST_F(AnimationPlayback, UnknownAndBrokenClipsAreLoggedAndSkipped) {
  WriteAnim("broken", "{ nope");
  animation.clips.push_back("broken");
  animation.Play("missing");
  animation.Play("broken");
  animation.Play("rise");
  RunFrames(3);
  EXPECT_NEAR(y(), 5.0f, 1e-4f);
  // The file error for "broken" is expected ahead of the complaint about "missing", although
  // "missing" is played first. Playing "broken" then adds only the failed lookup, and "rise" plays
  // as usual.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("anim/broken.json"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("no clip \"missing\""), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("no clip \"broken\""), std::string::npos) << problems[2];
}

TEST_F(AnimationPlayback, EventsFireOnceWhenPassedIncludingTheEnds) {
  animation.Play("beats");
  RunFrames(1, 0.3f);  // time 0
  EXPECT_EQ(events.heard, (std::vector<std::string>{"Hit0"}));
  RunFrames(3, 0.3f);  // 0.3, 0.6 (passes 0.5), 0.9
  EXPECT_EQ(events.heard, (std::vector<std::string>{"Hit0", "Hit5"}));
  // The first of these frames would land on 1.2 s, past the end, so the event at 1 s fires. The
  // other two add nothing, because the clip has stopped.
  RunFrames(3, 0.3f);  // reaches the end and stops
  EXPECT_EQ(events.heard, (std::vector<std::string>{"Hit0", "Hit5", "Hit10"}));
}

TEST_F(AnimationPlayback, AFrameThatJumpsOverEventsStillFiresEachOnce) {
  animation.Play("beats");
  RunFrames(1);
  // Four times 0.25 s covers the whole clip in one frame. The event at 0 was heard in the frame
  // before and must not fire again.
  animation.GetState("beats")->speed = 4.0f;
  RunFrames(1);  // 0 to 1 in one step
  EXPECT_EQ(events.heard, (std::vector<std::string>{"Hit0", "Hit5", "Hit10"}));
}

TEST_F(AnimationPlayback, LoopingEventsFireEveryPassEvenWhenAFrameSpansMore) {
  animation.Play("beats_loop");
  RunFrames(1);  // time 0
  animation.GetState("beats_loop")->speed = 6.0f;
  RunFrames(1);  // 0 to 1.5: passes 0.5 and 1.5
  EXPECT_EQ(events.heard.size(), 2u);
  RunFrames(1);  // 1.5 to 3.0: passes 2.5 only
  EXPECT_EQ(events.heard.size(), 3u);
}

// No frame is run, so the height of 7.5 can only come from Sample itself.
TEST_F(AnimationPlayback, SampleAppliesTheCurrentTimeAtOnce) {
  animation.Play("rise");
  animation.GetState("rise")->time = 0.75f;
  animation.Sample();
  EXPECT_NEAR(y(), 7.5f, 1e-4f);
}

TEST_F(AnimationPlayback, ClipsAndControllersComeFromPrefabFiles) {
  // The prefab names its components by type, so they have to be registered before it is
  // instantiated. The clip, controller and prefab files are likewise written first.
  RegisterAnimComponents();
  WriteAnim("still", R"({"curves": [{"property": "localPosition.x", "keys": [[0, 0]]}]})");
  WriteAnim("mover", R"({"states": [{"name": "IDLE", "clip": "still"}, {"name": "UP", "clip": "rise_loop"}]})");
  WriteAsset("prefabs/Patch.json", R"({"name": "Patch", "components": [
      {"type": "Animation", "clips": ["rise"], "clip": "rise", "playAutomatically": true},
      {"type": "Animator", "controller": "mover", "speed": 0.5}]})");
  Object& patch = InstantiatePrefab("Patch");
  EXPECT_TRUE(patch.GetComponent<Animation>()->IsPlaying("rise"));
  Animator& animator = *patch.GetComponent<Animator>();
  animator.Play("UP");
  RunFrames(3);
  EXPECT_NEAR(animator.GetCurrentState().normalizedTime, 0.25f, 1e-6f);  // two frames at half speed
}

}  // namespace
}  // namespace engine
