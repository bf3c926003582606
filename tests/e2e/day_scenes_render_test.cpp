// Every shipped day drawn in a real 540 x 960 window, one process stepping through the
// lap: each frame has a picture, the character shows where the camera puts it, and the
// frame stays within what the software renderer draws in time; and a day seen from
// above with a boost station, a cart and the hovering drone, each in its own colours.
// Needs a display (Xvfb).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/http_request.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/png_file.h"
#include "game/app/app.h"
#include "game/core/game_code.h"
#include "game/core/stage_select_debug.h"
#include "game/leveldata/data_code.h"
#include "game/player/chaser_code.h"
#include "game/player/myself_code.h"
#include "game/stations/drone_code.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday::test {
namespace {

constexpr float kFrame = 1.0f / 30.0f;
// Long frames to let the screen's half-second fade-in pass in few drawn frames.
constexpr float kSettleFrame = 0.1f;
// What one frame may cost the renderer: the shipped days take at most about 190 draw calls
// and 27,000 triangles, and llvmpipe draws them at 540 x 960 well within a 30 fps frame.
constexpr int kDrawCallBudget = 400;
constexpr int64_t kTriangleBudget = 100000;

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(engine::Image& image, glm::vec2 fromBottomLeft) {
  const uint8_t* p =
      image.Pixel(static_cast<int>(fromBottomLeft.x), image.height - 1 - static_cast<int>(fromBottomLeft.y));
  return {p[0], p[1], p[2]};
}

// The pixels within radius of a screen point that pass the test.
int CountNear(engine::Image& image, glm::vec2 at, int radius, bool (*test)(Rgb)) {
  int count = 0;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const glm::vec2 p = at + glm::vec2(dx, dy);
      if (p.x < 0 || p.y < 0 || p.x >= image.width || p.y >= image.height) continue;
      count += test(PixelAt(image, p));
    }
  }
  return count;
}

bool ShirtYellow(Rgb c) { return c.r > 170 && c.g > 100 && c.b < 90 && c.r > c.b + 100; }
bool PedestalPurple(Rgb c) { return c.r > 70 && c.r < 170 && c.g < 120 && c.b > 150 && c.b > c.g + 60; }
bool CartYellowOrOrange(Rgb c) { return c.r > 200 && c.g > 100 && c.g < 230 && c.b < 110; }
bool DomeBlue(Rgb c) { return c.r < 120 && c.g > 120 && c.b > 190; }

int DistinctColours(const engine::Image& image) {
  std::vector<bool> seen(1 << 24);
  int count = 0;
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    const uint32_t colour = image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2];
    count += !seen[colour];
    seen[colour] = true;
  }
  return count;
}

class DayScenesRender : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: the display tests run under Xvfb";
    engine::HttpRequest::SetLockstep(true);  // the bundled document arrives in the frame that asks
    engine::Input::Instance().Reset();
    CommandLine options;
    options.dataDir = (folder.path() / "data").string();
    options.screenshotFile = (folder.path() / "unused.png").string();  // keeps frames readable
    app.emplace(options);
    ASSERT_TRUE(app->OpenWindow());
    app->AddSystems();
    world().scenes().LoadScene("main");
    world().scenes().ProcessRequests();
    ASSERT_TRUE(PlayingWithin(900)) << "the game never starts";
  }
  void TearDown() override {
    if (app) app->world().SendApplicationQuit();
    app.reset();
    engine::HttpRequest::SetLockstep(false);
    engine::Input::Instance().Reset();
  }

  engine::World& world() { return app->world(); }
  // Runs frames until a day is in play; false if none is within the limit.
  bool PlayingWithin(int frames) {
    for (int i = 0; i < frames; ++i) {
      const GameCode* game = world().FindObjectOfType<GameCode>();
      if (game && game->state == GameCode::STATE_PLAY) return true;
      world().RunFrame(kFrame);
    }
    return false;
  }
  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) world().RunFrame(seconds);
  }

  engine::test::TempFolder folder;
  std::optional<App> app;
};

TEST_F(DayScenesRender, EveryDayShowsItsSceneWithTheCharacterInSight) {
  // WASHDAY_DAY_SHOTS=folder keeps each day's frame there as a PNG.
  const char* shots = std::getenv("WASHDAY_DAY_SHOTS");
  for (int day = 1; day <= DataCode::DAY_MAX; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    world().FindObjectOfType<InGame::StageSelectDebug>()->MoveDay(day);
    Frames(1);  // the reload takes effect at the end of this frame
    ASSERT_TRUE(PlayingWithin(60));
    Frames(6, kSettleFrame);  // the screen fades in from white over half a second

    engine::Image frame = app->render().ReadPixels();
    ASSERT_EQ(frame.width, 540);
    ASSERT_EQ(frame.height, 960);
    if (shots) {
      EXPECT_TRUE(engine::WritePng(frame, std::filesystem::path(shots) / ("day" + std::to_string(day) + ".png")));
    }
    EXPECT_GT(DistinctColours(frame), 200) << "the frame looks blank";

    const MyselfCode* myself = world().FindObjectOfType<MyselfCode>();
    ASSERT_NE(myself, nullptr);
    const glm::vec3 chest = myself->transform().position() + glm::vec3(0.0f, 1.1f, 0.0f);
    const glm::vec2 onScreen = glm::vec2(engine::Camera::main()->WorldToScreenPoint(chest));
    EXPECT_NEAR(onScreen.x, 270.0f, 80.0f) << "the camera keeps the character in the middle";
    EXPECT_NEAR(onScreen.y, 480.0f, 240.0f);
    EXPECT_GT(CountNear(frame, onScreen, 14, ShirtYellow), 40) << "the character's shirt shows at its place";

    const engine::RenderStats& stats = app->render().stats();
    EXPECT_LE(stats.drawCalls, kDrawCallBudget);
    EXPECT_LE(stats.triangles, kTriangleBudget);
  }
}

// The play camera never holds a boost station and a cart at once (carts stand by the
// near edge of a yard, boosts by the far one), so this view is taken from high above
// the west half of day 15 with the washer between them and the drone hovering by it.
TEST_F(DayScenesRender, ABoostStationACartAndTheDroneShowInTheirColours) {
  constexpr int kDay = 15;
  world().FindObjectOfType<InGame::StageSelectDebug>()->MoveDay(kDay);
  Frames(1);
  ASSERT_TRUE(PlayingWithin(60));
  engine::Object& washer = *world().Find("Player/Myself");
  washer.transform().SetPosition({-7.0f, 0.0f, -2.0f});
  DroneCode& drone = *world().FindObjectOfType<DroneCode>();
  drone._state = DroneState::Enter;
  Frames(20, kSettleFrame);  // the fade-in and the drone's flight in
  ASSERT_EQ(drone._state, DroneState::Stay);

  engine::Object& rig = *world().Find("Player/CameraRig");
  rig.GetComponent<ChaserCode>()->SetEnabled(false);
  rig.transform().SetPosition({-8.0f, 16.5f, -18.0f});
  Frames(1);

  engine::Image frame = app->render().ReadPixels();
  // WASHDAY_STATION_SHOT=file keeps the frame as a PNG.
  if (const char* shot = std::getenv("WASHDAY_STATION_SHOT")) {
    EXPECT_TRUE(engine::WritePng(frame, shot));
  }
  const engine::Camera& camera = *engine::Camera::main();
  const struct {
    const char* path;
    bool (*colour)(Rgb);
  } kStations[] = {{"Boost0/Pedestal/Base", PedestalPurple},
                   {"Carry0/Body", CartYellowOrOrange},
                   {"Drone/Flight/Body/Dome", DomeBlue}};
  for (const auto& station : kStations) {
    SCOPED_TRACE(station.path);
    const engine::Object* part = world().Find(station.path);
    ASSERT_NE(part, nullptr);
    const glm::vec3 at = camera.WorldToScreenPoint(part->transform().position());
    ASSERT_GT(at.z, 0.0f) << "behind the camera";
    ASSERT_TRUE(at.x >= 0.0f && at.y >= 0.0f && at.x < 540.0f && at.y < 960.0f) << at.x << ", " << at.y;
    EXPECT_GT(CountNear(frame, glm::vec2(at), 12, station.colour), 20) << "its colours show at its place";
  }
}

}  // namespace
}  // namespace washday::test
