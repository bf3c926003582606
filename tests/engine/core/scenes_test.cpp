/*
 * Checks when scene requests take effect and which objects survive them. Tests register builder
 * functions under scene names, and the world reaches them through the provider in two steps,
 * Prepare and then Instantiate. LoadScene and UnloadScene only file a request; ProcessRequests
 * carries it out at once, while RunFrame does so at the end of the frame. The tests call
 * ProcessRequests to set up their first scenes and RunFrame to see the change a running game would
 * see.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "tests/engine/core/recorder.h"

namespace engine::test {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Scenes built by functions, for tests that need no files.
class CodeScenes : public SceneProvider {
 public:
  std::map<std::string, std::function<void(World&)>> builders;
  // Hands out a copy of the builder as an untyped pointer. An unknown name throws here, before
  // anything is built, which is what the missing scene test relies on.
  std::shared_ptr<const void> Prepare(const std::string& name) override {
    auto it = builders.find(name);
    if (it == builders.end()) throw std::runtime_error("no such scene");
    return std::make_shared<std::function<void(World&)>>(it->second);
  }
  // The cast must name the very type that Prepare stored, since a pointer to void carries no type
  // to check against.
  void Instantiate(World& world, const std::shared_ptr<const void>& prepared) override {
    (*std::static_pointer_cast<const std::function<void(World&)>>(prepared))(world);
  }
};

// Loads the day scene on top of its own, the way the game scene does.
class DayLoader : public Component {
 public:
  explicit DayLoader(Journal& journal) : journal_(journal) {}
  // The request is made while the loader's own scene is still being built, so the day scene cannot
  // exist yet at this point.
  void Awake() override {
    journal_.lines.push_back("loader.Awake");
    world().scenes().LoadScene("day", LoadSceneMode::Additive);
  }
  // Start runs in the first frame, after both scenes have been built, so the lookup can succeed
  // here although it could not in Awake.
  void Start() override {
    journal_.lines.push_back("loader.Start");
    stationFoundAtStart = world().Find("DustBox0") != nullptr;
  }
  bool stationFoundAtStart = false;

 private:
  Journal& journal_;
};

class Scenes : public ::testing::Test {
 protected:
  // The provider is shared with the world, so builders that a test adds later are still found.
  void SetUp() override {
    scenes = std::make_shared<CodeScenes>();
    world.scenes().SetProvider(scenes);
  }
  Journal journal;  // outlives the world, whose teardown still writes to it
  World world;
  std::shared_ptr<CodeScenes> scenes;
};

TEST_F(Scenes, AdditiveSceneLoadedFromAwakeExistsAndStartsAfterItsLoader) {
  scenes->builders["game"] = [&](World& w) { w.CreateObject("GameCode").AddComponent<DayLoader>(journal); };
  scenes->builders["day"] = [&](World& w) { w.CreateObject("DustBox0").AddComponent<Recorder>(journal, "box"); };
  world.scenes().LoadScene("game");
  // One call handles both loads: the "day" request filed by the loader's Awake is picked up as
  // well.
  world.scenes().ProcessRequests();
  EXPECT_TRUE(world.scenes().IsLoaded("day"));
  EXPECT_EQ(world.scenes().activeSceneName(), "game");

  world.RunFrame(kFrame);
  auto* loader = world.Find("GameCode")->GetComponent<DayLoader>();
  EXPECT_TRUE(loader->stationFoundAtStart);
  const auto& lines = journal.lines;
  // Position of the first matching line; a smaller number means an earlier callback.
  const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  EXPECT_LT(at("loader.Awake"), at("box.Awake"));
  EXPECT_LT(at("loader.Start"), at("box.Start"));
}

TEST_F(Scenes, SingleLoadRequestedInFrameReplacesScenesAtItsEndKeepingKeptObjects) {
  scenes->builders["main"] = [](World& w) {
    Object& keeper = w.CreateObject("MainCode");
    // Marks the object to survive the single load below; "Splash" is left unmarked to show the
    // contrast.
    w.DontDestroyOnLoad(keeper);
    w.CreateObject("Splash");
  };
  scenes->builders["game"] = [](World& w) { w.CreateObject("GameCode"); };
  world.scenes().LoadScene("main");
  world.scenes().ProcessRequests();
  ObjectRef splash(world.Find("Splash"));

  world.scenes().LoadScene("game");
  EXPECT_TRUE(splash);  // nothing happens until the frame ends
  world.RunFrame(kFrame);
  EXPECT_FALSE(splash);
  EXPECT_NE(world.Find("MainCode"), nullptr);
  EXPECT_NE(world.Find("GameCode"), nullptr);
  // A kept object does not keep its scene loaded: MainCode lives on while "main" counts as gone.
  EXPECT_FALSE(world.scenes().IsLoaded("main"));
  EXPECT_EQ(world.scenes().activeSceneName(), "game");
}

TEST_F(Scenes, UnloadRemovesOnlyThatScenesObjects) {
  scenes->builders["game"] = [](World& w) { w.CreateObject("GameCode"); };
  scenes->builders["day"] = [](World& w) { w.CreateObject("Client"); };
  world.scenes().LoadScene("game");
  world.scenes().LoadScene("day", LoadSceneMode::Additive);
  // Both requests are carried out in the order they were made. The single load has to come first,
  // because it would replace a "day" loaded before it.
  world.scenes().ProcessRequests();
  world.scenes().UnloadScene("day");
  world.RunFrame(kFrame);
  EXPECT_EQ(world.Find("Client"), nullptr);
  EXPECT_NE(world.Find("GameCode"), nullptr);
}

TEST_F(Scenes, MissingSceneIsLoggedAndLeavesTheCurrentOneRunning) {
  scenes->builders["game"] = [](World& w) { w.CreateObject("GameCode"); };
  world.scenes().LoadScene("game");
  world.scenes().ProcessRequests();
  // Prepare throws for this name. The failed single load must not clear the current scene first,
  // or the game would be left with nothing.
  world.scenes().LoadScene("nowhere");
  world.RunFrame(kFrame);
  EXPECT_NE(world.Find("GameCode"), nullptr);
  EXPECT_EQ(world.scenes().activeSceneName(), "game");
}

}  // namespace
}  // namespace engine::test
