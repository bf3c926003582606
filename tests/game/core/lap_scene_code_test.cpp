/*
 * Opens the lap-clear screen for given lap counts and checks its captions, its pictures, the
 * turning aura and the way on to "game". The fixture builds the scene in code with numbered
 * picture names, so a wrong array element shows up as a wrong name. MainCode, kept from the boot
 * objects, carries the lap count into the scene, and the scripted provider records which scenes
 * were loaded.
 */
#include "game/core/lap_scene_code.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/game/core/boot_world.h"
#include "tests/game/core/scripted_scenes.h"

namespace washday::test {
namespace {

using InGame::LapSceneCode;

// "lapClear" with its two pictures, three captions, the aura and five pictures per array.
class LapScene : public BootWorld {
 protected:
  LapScene() {
    scenes = UseScriptedScenes(world);
    scenes->Add("lapClear", [](engine::World& w) {
      auto& lap = w.CreateObject("LapSceneCode").AddComponent<LapSceneCode>();
      lap._rewardImage = w.CreateObject("Reward").AddComponent<engine::UiImage>();
      lap._nextRewardImage = w.CreateObject("NextReward").AddComponent<engine::UiImage>();
      lap._titleText = w.CreateObject("Title").AddComponent<engine::UiText>();
      lap._getBonusText = w.CreateObject("GetBonus").AddComponent<engine::UiText>();
      lap._nextBonusText = w.CreateObject("NextBonus").AddComponent<engine::UiText>();
      lap._aura = w.CreateObject("Aura");
      for (int i = 1; i <= 5; ++i) {
        // Names count from 1 while the arrays count from 0, so lap 3 shows element 2,
        // "lap/reward3.png".
        lap._rewards.push_back({"lap/reward" + std::to_string(i) + ".png"});
        lap._nextRewards.push_back({"lap/next" + std::to_string(i) + ".png"});
      }
    });
    Frame();
  }
  void OpenAfterLap(int lap) {
    // The count must be in place before the load, since the screen picks its pictures and
    // captions, or skips itself, within the one frame run here.
    main->data_lap_count = lap;
    world.scenes().LoadScene("lapClear");
    Frame();
  }
  LapSceneCode* lap() { return world.FindObjectOfType<LapSceneCode>(); }
  std::string Text(const char* name) { return world.Find(name)->GetComponent<engine::UiText>()->text; }
  std::string Sprite(const char* name) { return world.Find(name)->GetComponent<engine::UiImage>()->sprite.name; }

  std::shared_ptr<ScriptedScenes> scenes;
};

struct ShownLap {
  int lap;
  const char* title;
  const char* getBonus;
  const char* nextBonus;
  const char* reward;
  const char* nextReward;
};

class LapScreen : public LapScene, public ::testing::WithParamInterface<ShownLap> {};

TEST_P(LapScreen, ShowsThePicturesAndCaptionsOfTheLap) {
  const ShownLap& c = GetParam();
  OpenAfterLap(c.lap);
  EXPECT_EQ(Text("Title"), c.title);
  EXPECT_EQ(Text("GetBonus"), c.getBonus);
  EXPECT_EQ(Text("NextBonus"), c.nextBonus);
  EXPECT_EQ(Sprite("Reward"), c.reward);
  EXPECT_EQ(Sprite("NextReward"), c.nextReward);
  EXPECT_EQ(scenes->loads.back(), "lapClear") << "the screen waits for the continue button";
}

// The next-bonus caption names the following lap, but its picture uses the index of the finished
// one: lap 3 shows "Lap4 Bonus >> " with "lap/next3.png". Lap 5 is the last with pictures in both
// arrays.
INSTANTIATE_TEST_SUITE_P(Laps, LapScreen,
                         ::testing::Values(ShownLap{1, "Lap1 Complete", "Lap1 Bonus GET", "Lap2 Bonus >> ",
                                                    "lap/reward1.png", "lap/next1.png"},
                                           ShownLap{3, "Lap3 Complete", "Lap3 Bonus GET", "Lap4 Bonus >> ",
                                                    "lap/reward3.png", "lap/next3.png"},
                                           ShownLap{5, "Lap5 Complete", "Lap5 Bonus GET", "Lap6 Bonus >> ",
                                                    "lap/reward5.png", "lap/next5.png"}));

class NoLapScreen : public LapScene, public ::testing::WithParamInterface<int> {};

// The arrays end at five pictures, so lap 6 would need an element that does not exist. The one
// frame in OpenAfterLap has to be enough to reach "game", without a press of the button.
TEST_P(NoLapScreen, FromTheSixthLapTheGameFollowsAtOnce) {
  OpenAfterLap(GetParam());
  EXPECT_EQ(scenes->loads.back(), "game");
}

INSTANTIATE_TEST_SUITE_P(Laps, NoLapScreen, ::testing::Values(6, 7, 40));

TEST_F(LapScene, ContinueLoadsTheGame) {
  OpenAfterLap(2);
  lap()->Play();
  // Play requests the load, and the frame carries it out.
  Frame();
  EXPECT_EQ(scenes->loads.back(), "game");
}

TEST_F(LapScene, AuraTurnsClockwiseSixtyDegreesASecond) {
  OpenAfterLap(1);
  Frames(15);  // half a second
  // Turning the x axis shows the angle directly: 15 frames are 0.5 s, and 60 degrees a second
  // makes 30. Clockwise is negative, so the expected direction is about (0.866, -0.5).
  const glm::vec3 forward = world.Find("Aura")->transform().localRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(forward.x, std::cos(glm::radians(-30.0f)), 1e-3f);
  EXPECT_NEAR(forward.y, std::sin(glm::radians(-30.0f)), 1e-3f);
}

TEST(LapSceneCaption, PutsTheNumberInPlaceOfTheMark) {
  EXPECT_EQ(LapSceneCode::Caption("Lap{0} Bonus >> ", 12), "Lap12 Bonus >> ");
  // A text without the mark comes back unchanged and the number is dropped.
  EXPECT_EQ(LapSceneCode::Caption("no mark", 3), "no mark");
}

}  // namespace
}  // namespace washday::test
