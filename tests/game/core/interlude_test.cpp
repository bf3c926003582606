/*
 * Checks the short scenes between days: each waits for its delay, reads the next scenes ahead
 * meanwhile, and then loads "game" once, or goes to "main" when the boot objects are absent. The
 * scripted provider records what was prepared and loaded, and the tests compare those lists. A
 * last test checks which objects outlive a load.
 */
#include "game/core/move_code.h"
#include "game/core/next_day_code.h"
#include "tests/game/core/boot_world.h"
#include "tests/game/core/scripted_scenes.h"

namespace washday::test {
namespace {

struct InterludeCase {
  const char* label;
  std::function<void(engine::Object&)> addTo;  // puts the interlude component on the scene's object
  float seconds;                               // until "game" is loaded
};

class Interlude : public BootWorld, public ::testing::WithParamInterface<InterludeCase> {
 protected:
  Interlude() {
    scenes = UseScriptedScenes(world);
    // The component comes from the test parameter when the scene is built, so one scene name
    // serves all the kinds.
    scenes->Add("NextDay4", [](engine::World& w) { GetParam().addTo(w.CreateObject("Interlude")); });
    Frame();
    WriteDocument("def", washday::CompleteDocument());  // a day was played: the tables are in
    RunDownload();
  }
  bool GameLoaded() const { return scenes->loads.back() == "game"; }

  std::shared_ptr<ScriptedScenes> scenes;
};

TEST_P(Interlude, LoadsTheGameAfterItsDelay) {
  world.scenes().LoadScene("NextDay4");
  Frame();
  // 3 s are 90 frames: after 87 the interlude must still be up, and after 93 "game" must be
  // loaded. The three frames either side absorb rounding of the summed frame times.
  const int frames = static_cast<int>(GetParam().seconds * 30.0f);
  Frames(frames - 3);
  EXPECT_EQ(scenes->preparedAhead, (std::vector<std::string>{"game", "day1"})) << "read during the wait";
  EXPECT_EQ(scenes->loads.back(), "NextDay4");
  Frames(6);
  EXPECT_TRUE(GameLoaded());
  EXPECT_EQ(scenes->loads.size(), 2u) << "\"game\" is loaded once";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Interlude,
    ::testing::Values(InterludeCase{"NextDayDefault", [](engine::Object& o) { o.AddComponent<NextDayCode>(); }, 3.0f},
                      InterludeCase{"NextDaySetByScene",
                                    [](engine::Object& o) { o.AddComponent<NextDayCode>().time = 1.5f; }, 1.5f},
                      InterludeCase{"Move", [](engine::Object& o) { o.AddComponent<MoveCode>(); }, 2.0f}),
    [](const ::testing::TestParamInfo<InterludeCase>& caseInfo) { return std::string(caseInfo.param.label); });

TEST(InterludeWithoutBoot, EachKindLoadsMainInstead) {
  for (const auto& addTo :
       {std::function<void(engine::Object&)>([](engine::Object& o) { o.AddComponent<NextDayCode>(); }),
        std::function<void(engine::Object&)>([](engine::Object& o) { o.AddComponent<MoveCode>(); })}) {
    // A bare world without MainCode, as when an interlude is opened directly; the single frame
    // must bring both loads.
    engine::World world;
    auto scenes = UseScriptedScenes(world);
    scenes->Add("NextDay2", [&addTo](engine::World& w) { addTo(w.CreateObject("Interlude")); });
    world.scenes().LoadScene("NextDay2");
    world.RunFrame(1.0f / 30.0f);
    EXPECT_EQ(scenes->loads, (std::vector<std::string>{"NextDay2", "main"}));
  }
}

TEST(DontDestroyCodeTest, KeepsTheWholeTreeOfItsObjectAcrossLoads) {
  engine::World world;
  auto scenes = UseScriptedScenes(world);
  engine::Object& kept = world.CreateObject("SoundCode");
  // The component sits on the child, so its parent survives only if the whole tree is kept.
  // "Leftover" proves that the load did clear the other objects.
  world.CreateObject("Speaker", &kept).AddComponent<DontDestroyCode>();
  world.CreateObject("Leftover");
  world.scenes().LoadScene("game");
  world.RunFrame(1.0f / 30.0f);
  world.RunFrame(1.0f / 30.0f);
  EXPECT_NE(world.Find("SoundCode/Speaker"), nullptr);
  EXPECT_EQ(world.Find("Leftover"), nullptr);
}

}  // namespace
}  // namespace washday::test
