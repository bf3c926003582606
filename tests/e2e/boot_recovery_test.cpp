// The whole app in this process, as the binary sets it up, booting against a level
// server that is down: the connection-error window shows and waits; once the server
// is back and the player taps the window's button, the download succeeds and the
// game opens.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/http_request.h"
#include "engine/platform/input.h"
#include "engine/ui/ui_rect.h"
#include "game/app/app.h"
#include "game/core/main_code.h"
#include "tests/engine/platform/level_server_process.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday::test {
namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr const char* kCloseButton = "Canvas/WindowConnectionError/Panel/ButtonClose";

class BootRecovery : public ::testing::Test {
 protected:
  BootRecovery() {
    engine::HttpRequest::SetLockstep(true);  // each transfer's outcome arrives in the frame that asks
    engine::Input::Instance().Reset();
    EXPECT_TRUE(engine::test::LevelServerProcess::MakeCertificate(folder.path()));
  }
  ~BootRecovery() override {
    engine::HttpRequest::SetLockstep(false);
    engine::Input::Instance().Reset();
  }

  // The flag that keeps a level server started with --down-while answering 503.
  std::filesystem::path DownFlag() const { return folder / "server_down"; }
  CommandLine Options(const std::string& levelUrl) const {
    CommandLine options;
    options.headless = true;
    options.dataDir = (folder / "data").string();
    options.levelUrl = levelUrl;
    options.setValues = {{"http.ca_file", (folder / "cert.pem").string()}};
    return options;
  }
  static bool FramesUntil(engine::World& world, const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) world.RunFrame(kFrame);
    return done();
  }
  // Presses and releases the pointer on the centre of an element as the screen now places
  // it, a frame each.
  static void Tap(App& app, const engine::Object& element) {
    engine::World& world = app.world();
    app.ui().LayOut();
    const glm::vec2 centre = element.GetComponent<engine::UiRect>()->ScreenCenter();
    engine::Input::Instance().QueuePointer(true, centre);
    world.RunFrame(kFrame);
    engine::Input::Instance().QueuePointer(false, centre);
    world.RunFrame(kFrame);
  }

  engine::test::TempFolder folder;
};

TEST_F(BootRecovery, ErrorWindowWaitsForTheServerAndItsButtonEntersTheGame) {
  std::ofstream(DownFlag()).close();
  engine::test::LevelServerProcess server(folder.path(), WASHDAY_ASSETS_DIR "/levels",
                                          {"--down-while", DownFlag().string()});
  ASSERT_TRUE(server.running());
  App app(Options(server.Url("")));
  app.AddSystems();
  engine::World& world = app.world();
  world.scenes().LoadScene("main");
  world.scenes().ProcessRequests();

  const auto closeButton = [&world] { return world.Find(kCloseButton); };  // found only while shown
  ASSERT_TRUE(FramesUntil(world, [&] { return closeButton() != nullptr; })) << "the error window never showed";
  FramesUntil(
      world, [] { return false; }, 90);
  ASSERT_NE(closeButton(), nullptr) << "the window waits for the player";
  EXPECT_EQ(world.scenes().activeSceneName(), "resource");

  std::filesystem::remove(DownFlag());  // the server is back, on the port it never let go
  Tap(app, *closeButton());
  EXPECT_EQ(closeButton(), nullptr) << "the button closed the window";
  ASSERT_TRUE(FramesUntil(world, [&world] { return world.scenes().activeSceneName() == "game"; }));
  EXPECT_EQ(world.FindObjectOfType<MainCode>()->data_play_count, 1);
  world.SendApplicationQuit();
}

}  // namespace
}  // namespace washday::test
