/*
 * Runs UI described by scene files through loading, input and drawing. The fixture builds a
 * temporary asset folder, points the shared asset cache at it and makes the world read its scenes
 * from files. A test writes any pictures it needs first, then calls Load, which saves the scene,
 * loads it and runs the frames that make it usable. After that it taps the screen or reads the
 * draw list.
 */
#include <stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/data/file_scene_provider.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// A target for button bindings in scene files.
class ClickCounter : public Component {
 public:
  int total = 0;
  void Add(int amount) { total += amount; }
  static void Describe(Fields<ClickCounter>& f) { f.Method("Add", &ClickCounter::Add); }
};

// A scene folder of its own, with the real fonts, so scene files can name pictures written here.
class UiScene : public UiFixture {
 protected:
  UiScene() {
    // The registry outlives a test while this constructor runs for each one, so the type is
    // registered just the first time.
    if (!ComponentRegistry::Instance().Find("ClickCounter")) {
      ComponentRegistry::Instance().Register<ClickCounter>("ClickCounter");
    }
    // The process id keeps test processes running side by side out of each other's folders.
    root = std::filesystem::temp_directory_path() / ("washday_ui_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "sprites");
    // Creating the link throws if it already exists, so each test relies on the previous one
    // having removed the folder.
    std::filesystem::create_directory_symlink(std::filesystem::path(WASHDAY_ASSETS_DIR) / "fonts", root / "fonts");
    AssetCache::Instance().Clear();
    AssetCache::Instance().SetRoot(root);
    UseSceneFiles(world);
  }
  ~UiScene() override {
    AssetCache::Instance().Clear();
    // Removes the fonts link itself, not the real fonts it points to.
    std::filesystem::remove_all(root);
  }
  // The temporary stream closes at the end of the statement, so the file is complete before a load
  // reads it. The folder must exist already.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
  // Takes the contents of the objects array, without its brackets.
  void Load(const std::string& objects) {
    Write("scenes/ui.json", "{\"objects\": [" + objects + "]}");
    world.scenes().LoadScene("ui");
    Frame();  // the scene is there from the end of this frame
    Frame();
  }

  std::filesystem::path root;
};

TEST_F(UiScene, ButtonBoundInTheSceneCallsItsMethod) {
  Load(R"({"name": "Canvas", "components": [{"type": "Canvas", "matchWidthOrHeight": 0.5}],
           "children": [
             {"name": "Counter", "components": [{"type": "ClickCounter"}]},
             {"name": "Btn", "components": [
                {"type": "UiRect", "sizeDelta": [200, 200]},
                {"type": "UiImage", "color": "#FF0000"},
                {"type": "Button", "onClick": [{"target": "Canvas/Counter", "component": "ClickCounter",
                                                "method": "Add", "arg": 2}]}],
              "children": [{"name": "num", "components": [
                {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "UiText", "text": "GET\n<size=120%>5</size>", "alignment": "MiddleCenter",
                 "raycastTarget": false}]}]}]})");
  Tap({270.0f, 480.0f});
  // The button's 200 units are 100 pixels on this half-scale screen, so it reaches 50 pixels from
  // its centre and an offset of 45 still hits. Two taps adding 2 each give the total of 4.
  Tap({270.0f + 45.0f, 480.0f + 45.0f});  // on the label, which passes the press to its button
  Object* counter = world.Find("Canvas/Counter");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->GetComponent<ClickCounter>()->total, 4);
  const UiText* label = world.Find("Canvas/Btn/num")->GetComponent<UiText>();
  EXPECT_EQ(label->alignment, TextAlignment::MiddleCenter);
}

TEST_F(UiScene, SpritesAreDrawnFromTheirPictures) {
  const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
  ASSERT_NE(stbi_write_png((root / "sprites/dot.png").c_str(), 2, 2, 4, pixels, 8), 0);
  Write("sprites/bad.png", "not a picture");
  Load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Dot", "components": [{"type": "UiRect"}, {"type": "UiImage", "sprite": "sprites/dot.png"}]},
            {"name": "Bad", "components": [{"type": "UiRect"}, {"type": "UiImage", "sprite": "sprites/bad.png"}]}]})");
  const DrawList2D& list = ui.drawList();
  ASSERT_EQ(list.commands.size(), 2u);
  ASSERT_NE(list.commands[0].texture, nullptr);
  EXPECT_EQ(list.commands[0].texture->width, 2);
  // Four bytes per pixel: index 15 is the alpha of the fourth pixel, written as 128 above.
  EXPECT_EQ(list.commands[0].texture->rgba[4 * 3 + 3], 128);
  EXPECT_EQ(list.commands[1].texture, nullptr);  // the unreadable one is drawn plain
  // Drops the errors of the loading frames, so a repeat in the next frame would show.
  Log::ClearRecorded();
  Frame();
  EXPECT_TRUE(Log::Errors().empty());  // said once, at first use
}

}  // namespace
}  // namespace engine::test
