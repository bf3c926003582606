// Clean areas over a real dirt field: which patches an area watches, when its event
// is raised (once, after the last of them has reached the washer), with or without
// burst and sound, and the three reactions the event is wired to.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/cleaning/coffee_code.h"
#include "game/cleaning/detect_clean_area_code.h"
#include "game/cleaning/dirt_manhole_code.h"
#include "game/cleaning/patient_code.h"
#include "tests/game/cleaning/play_world.h"
#include "tests/game/leveldata/log_watch.h"

namespace washday::test {
namespace {

constexpr int kLight = 0, kStrong = 2;
const glm::vec3 kAreaAt{0, 0, 1};  // inside the washer's reach of 2 around the stick point at the origin

// A one-shot burst that waits to be played.
engine::ParticleSystem& Burst(engine::World& world, engine::Object* parent) {
  engine::Object& object = world.CreateObject("Burst", parent);
  object.SetActive(false);
  auto& burst = object.AddComponent<engine::ParticleSystem>();
  burst.playOnAwake = false;
  burst.looping = false;
  object.SetActive(true);
  return burst;
}

// The clean-area lines among the info lines logged while it lives.
class InfoWatch : public LogWatch {
 public:
  InfoWatch() : LogWatch(engine::LogLevel::Info) {}
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const std::string& line : errors) {
      if (line.starts_with("###:CleanArea:")) lines.push_back(line);
    }
    return lines;
  }
};

class CleanAreaTest : public PlayWorld {
 protected:
  CleanAreaTest() {
    SetKind(kLight, 10, 200);
    SetKind(kStrong, 20, 200);  // needs power level 1
    SetCell(data->DATA_PLAYER0_TABLE, 0, "Range", "2000");
    SetCell(data->DATA_PLAYER0_TABLE, 0, "Capacity", "10");
    data->USE_DEBUG = 0;
    for (int day = 1; day <= 40; ++day) {
      scenes->builders["day" + std::to_string(day)] = [this](engine::World& w) { BuildArea(w); };
    }
  }

  // The day scene: one area of radius 1 with a burst, and a sound player with one source.
  void BuildArea(engine::World& w) {
    engine::Object& soundObject = w.CreateObject("SoundCode");
    auto& soundCode = soundObject.AddComponent<SoundCode>();
    auto& source = w.CreateObject("SE0", &soundObject).AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    soundCode.audioSources = {&source};
    soundCode.audioClipSe.clear();
    for (int i = 0; i < 10; ++i) soundCode.audioClipSe.push_back({"clip" + std::to_string(i)});
    engine::Object& areaObject = w.CreateObject("Area");
    areaObject.transform().SetPosition(kAreaAt - centerDelta);
    auto& detect = areaObject.AddComponent<DetectCleanAreaCode>();
    detect._radius = 1.0f;
    detect._centerPositionDelta = centerDelta;
    detect._onClean.listeners.AddListener([this] { ++raised; });
    if (withEffect) detect.SetParticle(&Burst(w, &areaObject));
  }

  void EnterWith(const LayoutFile& layout) {
    layout.WriteRow(assets(), 0);
    EnterPlay();
    area = world.Find("Area")->GetComponent<DetectCleanAreaCode>();
  }
  bool BurstPlayed() const { return world.Find("Area/Burst")->GetComponent<engine::ParticleSystem>()->isPlaying(); }
  std::string LastEffect() const { return world.Find("SoundCode/SE0")->GetComponent<engine::AudioSource>()->clip.name; }
  int Status(int slot) const { return game->bushs.bush_status[static_cast<size_t>(slot)]; }

  glm::vec3 centerDelta{0.0f, 0.0f, 0.0f};
  bool withEffect = true;
  int raised = 0;
  DetectCleanAreaCode* area = nullptr;
};

struct MembershipCase {
  const char* what;
  glm::vec3 offset;  // of the patch from the sphere's centre
  bool member;
};

class MembershipTest : public CleanAreaTest, public ::testing::WithParamInterface<MembershipCase> {};

TEST_P(MembershipTest, OnlyPatchesStrictlyInsideTheSphereBelongToTheArea) {
  centerDelta = {0.0f, 0.5f, 2.0f};  // the object stands away from the centre it watches
  LayoutFile layout;
  layout.Put(0, kStrong, kAreaAt + GetParam().offset);  // gray: nothing washes it in this test
  layout.Put(1, kStrong, {8, 0, 8});                    // elsewhere on the day
  EnterWith(layout);
  EXPECT_EQ(area->_areaBushes.size(), GetParam().member ? 1u : 0u);
  EXPECT_EQ(area->_cleaned, !GetParam().member);
}

INSTANTIATE_TEST_SUITE_P(Offsets, MembershipTest,
                         ::testing::Values(MembershipCase{"at_the_centre", {0, 0, 0}, true},
                                           MembershipCase{"just_inside", {0, 0.999f, 0}, true},
                                           MembershipCase{"on_the_surface", {1, 0, 0}, false},
                                           MembershipCase{"on_the_surface_below", {0, -1, 0}, false},
                                           MembershipCase{"outside_diagonally", {0.6f, 0.6f, 0.6f}, false}),
                         [](const auto& test) { return std::string(test.param.what); });

// A sphere with nothing in it, or one whose patches were all washed in an earlier run,
// is clean from its first frame: the reactions show the clean look, without burst or sound.
struct AlreadyCleanCase {
  const char* what;
  bool patchWashedBefore;  // else the patch lies outside the sphere
};

class AlreadyCleanTest : public CleanAreaTest, public ::testing::WithParamInterface<AlreadyCleanCase> {};

TEST_P(AlreadyCleanTest, IsRaisedSilentlyOnTheFirstFrame) {
  LayoutFile layout;
  layout.Put(0, kLight, GetParam().patchWashedBefore ? kAreaAt : glm::vec3(8, 0, 8));
  layout.WriteRow(assets(), 0);
  if (GetParam().patchWashedBefore) {
    EnterPlay();
    Frames(30);  // washed and landed
    ASSERT_EQ(main->data_bush_status[0], 0);
    raised = 0;  // the app starts again on the same day
  }
  InfoWatch log;
  EnterWith(layout);
  EXPECT_TRUE(area->_cleaned);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(BurstPlayed());
  EXPECT_EQ(LastEffect(), "");
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"###:CleanArea:already clean Area on day 1"});
}

INSTANTIATE_TEST_SUITE_P(Areas, AlreadyCleanTest,
                         ::testing::Values(AlreadyCleanCase{"no_patch_inside", false},
                                           AlreadyCleanCase{"washed_in_an_earlier_run", true}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST_F(CleanAreaTest, AWashedPatchStillFlyingKeepsTheAreaDirtyAndTheEventFollowsItsLanding) {
  LayoutFile layout;
  layout.Put(0, kLight, kAreaAt).Put(1, kLight, kAreaAt + glm::vec3(0.3f, 0, 0));
  InfoWatch log;
  EnterWith(layout);
  ASSERT_EQ(area->_areaBushes.size(), 2u);
  Frames(1);
  ASSERT_EQ(Status(0), GameCode::STATUS_BUSH_STICK);  // both washed off, flying
  EXPECT_FALSE(area->_cleaned);
  int frames = 0;
  while (game->bushs.bush_on[0] + game->bushs.bush_on[1] > 0 && frames++ < 60) {
    EXPECT_EQ(raised, 0);
    Frames(1);
  }
  ASSERT_EQ(main->data_sticked, 2);
  EXPECT_EQ(raised, 0);  // the last one landed at the end of this frame
  Frames(1);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(BurstPlayed());
  EXPECT_EQ(LastEffect(), "clip" + std::to_string(static_cast<int>(SoundEffects::CleanEffect)));
  Frames(30);
  EXPECT_EQ(raised, 1);  // once only
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"###:CleanArea:cleaned Area on day 1"});
}

TEST_F(CleanAreaTest, AGrayPatchKeepsTheAreaDirtyUntilThePowerRisesAndItIsWashed) {
  LayoutFile layout;
  layout.Put(0, kLight, kAreaAt).Put(1, kStrong, kAreaAt + glm::vec3(0, 0, 0.5f));
  EnterWith(layout);
  Frames(40);
  ASSERT_EQ(main->data_sticked, 1);
  EXPECT_EQ(raised, 0);
  main->data_power_level_index = 1;
  game->SetActiveBushs();
  Frames(40);
  EXPECT_EQ(main->data_sticked, 2);
  EXPECT_EQ(raised, 1);
}

TEST_F(CleanAreaTest, WithoutABurstTheEventIsRaisedSilentlyDuringPlay) {
  withEffect = false;
  LayoutFile layout;
  layout.Put(0, kLight, kAreaAt);
  EnterWith(layout);
  Frames(40);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(LastEffect(), "");
}

TEST(CleanAreaWithoutDay, WithNoGameCodeTheFirstFrameRaisesTheEventWithBurstAndSound) {
  engine::World world;
  engine::Object& soundObject = world.CreateObject("SoundCode");
  auto& soundCode = soundObject.AddComponent<SoundCode>();
  auto& source = world.CreateObject("SE0", &soundObject).AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  soundCode.audioSources = {&source};
  soundCode.audioClipSe = std::vector<engine::AssetRef>(10, {"effect"});
  auto& detect = world.CreateObject("Area").AddComponent<DetectCleanAreaCode>();
  engine::ParticleSystem& burst = Burst(world, nullptr);
  ASSERT_FALSE(burst.isPlaying());
  detect.SetParticle(&burst);
  int raised = 0;
  detect._onClean.listeners.AddListener([&raised] { ++raised; });
  world.RunFrame(1.0f / 30.0f);
  world.RunFrame(1.0f / 30.0f);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(burst.isPlaying());
  EXPECT_EQ(source.clip.name, "effect");
}

// The reactions, as the shipped props wire them: each shows its clean look.
TEST(CleanAreaReactions, EachShowsItsCleanLook) {
  engine::World world;
  engine::Object& opened = world.CreateObject("Opened");
  engine::Object& closed = world.CreateObject("Closed");
  closed.SetActive(false);
  auto& splash = world.CreateObject("Splash").AddComponent<engine::ParticleSystem>();
  auto& manhole = world.CreateObject("Manhole").AddComponent<DirtManholeCode>();
  manhole._openedLid = opened;
  manhole._closedLid = closed;
  manhole._splashEffect = &splash;
  auto& stained = world.CreateObject("Stained").AddComponent<engine::MeshRenderer>();
  auto& fixed = world.CreateObject("Fixed").AddComponent<engine::MeshRenderer>();
  fixed.SetEnabled(false);
  auto& coffee = world.CreateObject("Coffee").AddComponent<CoffeeCode>();
  coffee._defaultRenderer = &stained;
  coffee._fixedRenderer = &fixed;
  engine::Object& injured = world.CreateObject("Injured");
  engine::Object& healed = world.CreateObject("Healed");
  healed.SetActive(false);
  auto& patient = world.CreateObject("Patient").AddComponent<PatientCode>();
  patient._injured = injured;
  patient._revoveried = healed;
  world.RunFrame(1.0f / 30.0f);
  ASSERT_TRUE(splash.isEmitting());

  manhole.OnCleanArea();
  coffee.OnClear();
  patient.OnRecovery();
  EXPECT_FALSE(opened.activeSelf());
  EXPECT_TRUE(closed.activeSelf());
  EXPECT_FALSE(splash.isEmitting());
  EXPECT_FALSE(stained.enabled());
  EXPECT_TRUE(fixed.enabled());
  EXPECT_FALSE(injured.activeSelf());
  EXPECT_TRUE(healed.activeSelf());
}

}  // namespace
}  // namespace washday::test
