// The player standing in the test scene with the joystick shown, drawn through a real
// window; needs a display (the CI runs Xvfb).
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "engine/data/file_scene_provider.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/window.h"
#include "engine/platform/window_system.h"
#include "engine/render/camera.h"
#include "engine/render/png_file.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"
#include "tests/game/player/player_world.h"

namespace washday::test {
namespace {

// Draws the player scene through a real window and checks the colours of the captured frame at
// places worked out from the camera. SetUp opens the window, adds the systems and loads the scene;
// the test then holds a finger down, lets the scene settle and reads the pixels. TearDown must
// take the systems out again, because they belong to the fixture and are gone before the world of
// its base class.
struct Rgb {
  int r, g, b;
};

class PlayerScreenshotTest : public PlayerWorld {
 protected:
  void SetUp() override {
    // Skipping returns from SetUp with window_ still null, which TearDown relies on to leave
    // early.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: the display tests run under Xvfb";
    std::string error;
    window_ = engine::Window::Open(engine::WindowOptions{"player test", {540, 960}, false}, error);
    ASSERT_NE(window_, nullptr) << error;
    windowSystem_ = std::make_unique<engine::WindowSystem>(*window_);
    ASSERT_TRUE(render_.UseGpu(error)) << error;
    // Capture is switched on before any frame is drawn, so that ReadPixels has a frame to return.
    render_.SetFrameCapture(true);
    render_.SetOverlay(&ui_.drawList());
    world.AddSystem(*windowSystem_);
    world.AddSystem(ui_);
    world.AddSystem(physics_);
    world.AddSystem(render_);
    engine::UseSceneFiles(world);
    world.scenes().LoadScene("player_test", engine::LoadSceneMode::Additive);
    // One frame runs before the lookup, so the loaded scene's objects are in place.
    Frame();
    myself = world.Find("Player/Myself")->GetComponent<MyselfCode>();
  }
  // The systems of this fixture go before the world does: its objects leave them first.
  void TearDown() override {
    if (!window_) return;
    // The objects go while the systems are still registered, so their components can sign off from
    // them.
    for (engine::Object* root : world.RootObjects()) world.DestroyNow(*root);
    // Graphics resources are released while the window they were made for still exists.
    render_.ReleaseGpu();
    for (engine::System* system :
         std::initializer_list<engine::System*>{windowSystem_.get(), &ui_, &physics_, &render_}) {
      world.RemoveSystem(*system);
    }
  }
  static Rgb PixelAt(engine::Image& image, glm::vec2 fromBottomLeft) {
    // Image rows run from the top while screen points count from the bottom: in a frame 960 high,
    // y = 220 is row 739.
    const uint8_t* p =
        image.Pixel(static_cast<int>(fromBottomLeft.x), image.height - 1 - static_cast<int>(fromBottomLeft.y));
    return {p[0], p[1], p[2]};
  }
  // Whether some pixel within radius of a screen point passes the test.
  static bool AnyNear(engine::Image& image, glm::vec2 at, int radius, const std::function<bool(Rgb)>& test) {
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx) {
        const glm::vec2 p = at + glm::vec2(dx, dy);
        if (p.x < 0 || p.y < 0 || p.x >= image.width || p.y >= image.height) continue;
        if (test(PixelAt(image, p))) return true;
      }
    }
    return false;
  }
  // Drops the depth and keeps pixels from the bottom left, the form PixelAt expects.
  glm::vec2 OnScreen(const glm::vec3& world) const {
    return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
  }

  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::WindowSystem> windowSystem_;
  engine::PhysicsSystem physics_;  // the ground holds the player up
  engine::UiSystem ui_;
  engine::RenderSystem render_;
};

TEST_F(PlayerScreenshotTest, ThePlayerStandsInItsColoursWithTheJoystickUnderTheFinger) {
  const glm::vec2 finger{400.0f, 220.0f};
  // The finger is pressed but never dragged, so the player stays put and the knob stays under the
  // finger.
  Press(finger);
  Frames(45);  // settle: the body turns, the camera glides, the joystick shows
  ASSERT_TRUE(myself->objectController->activeSelf());
  engine::Image frame = render_.ReadPixels();
  ASSERT_EQ(frame.width, 540);
  ASSERT_EQ(frame.height, 960);
  // The picture is written before the colour checks, so a failing run still leaves it to look at.
  const auto path = std::filesystem::path(WASHDAY_BINARY_DIR) / "tests" / "player_standing.png";
  EXPECT_TRUE(engine::WritePng(frame, path));

  std::set<uint32_t> colours;
  // Four bytes a pixel; alpha is left out of the packed colour.
  for (size_t i = 0; i < frame.rgba.size(); i += 4) {
    colours.insert(frame.rgba[i] << 16 | frame.rgba[i + 1] << 8 | frame.rgba[i + 2]);
  }
  EXPECT_GT(colours.size(), 50u) << "the frame looks blank";

  const glm::vec3 feet = myself->transform().position();
  // Points 1.1 and 0.5 above the feet, projected by the camera, so the checks follow the player if
  // the view shifts a little.
  const glm::vec2 chest = OnScreen(feet + glm::vec3(0, 1.1f, 0));
  const glm::vec2 legs = OnScreen(feet + glm::vec3(0, 0.5f, 0));
  EXPECT_NEAR(chest.x, 270.0f, 60.0f) << "the player is near the middle of the screen";
  EXPECT_NEAR(chest.y, 480.0f, 200.0f);
  // Channel limits rather than exact colours leave room for light and shade.
  EXPECT_TRUE(AnyNear(frame, chest, 12, [](Rgb c) { return c.r > 170 && c.g > 100 && c.b < 90; })) << "yellow shirt";
  EXPECT_TRUE(AnyNear(frame, legs, 12, [](Rgb c) { return c.b > c.r + 60 && c.b > 100; })) << "blue trousers";
  EXPECT_TRUE(AnyNear(frame, finger, 4, [](Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; })) << "the white knob";
}

}  // namespace
}  // namespace washday::test
