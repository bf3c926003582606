#pragma once
// The whole app in this process, headless, as the binary sets it up: it boots the
// shipped scenes from a fresh data folder into the game scene, and a test presses
// buttons through the pointer as a player would.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/platform/http_request.h"
#include "engine/platform/input.h"
#include "engine/render/render_target.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "game/app/app.h"
#include "game/core/game_code.h"
#include "game/core/main_code.h"
#include "tests/engine/platform/temp_folder.h"

namespace washday::test {

class ShippedGame : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  ShippedGame() {
    engine::HttpRequest::SetLockstep(true);  // the bundled document arrives in the frame that asks
    engine::Input::Instance().Reset();
  }
  ~ShippedGame() override {
    if (app) app->world().SendApplicationQuit();
    app.reset();
    engine::HttpRequest::SetLockstep(false);
    engine::Input::Instance().Reset();
  }

  // Boots to the game scene and runs until its controller plays; false if it never does.
  bool Boot(CommandLine options = {}) {
    options.headless = true;
    options.dataDir = (folder / "data").string();
    app.emplace(options);
    app->AddSystems();
    world().scenes().LoadScene("main");
    world().scenes().ProcessRequests();
    return FramesUntil([this] {
      game = world().FindObjectOfType<GameCode>();
      return game && game->state == GameCode::STATE_PLAY;
    });
  }
  bool FramesUntil(const std::function<bool()>& done, int limit = 900) {
    for (int i = 0; i < limit && !done(); ++i) world().RunFrame(kFrame);
    return done();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world().RunFrame(kFrame);
  }
  // Places the screen's elements as they stand now. Headless, the screen is laid out at the
  // start of a frame for the pointer, not again after the frame's updates (nothing is drawn),
  // so a test that reads where an element is lays it out first.
  static void LayOut() { engine::LayOutCanvases(glm::vec2(engine::RenderTarget::Instance().size())); }
  // Presses and releases the pointer on the centre of a shown element, a frame each.
  void Tap(const std::string& path) {
    engine::Object* element = world().Find(path);
    ASSERT_NE(element, nullptr) << path << " is not shown";
    LayOut();
    const glm::vec2 centre = element->GetComponent<engine::UiRect>()->ScreenCenter();
    engine::Input::Instance().QueuePointer(true, centre);
    world().RunFrame(kFrame);
    engine::Input::Instance().QueuePointer(false, centre);
    world().RunFrame(kFrame);
  }
  bool Shown(const std::string& path) { return world().Find(path) != nullptr; }

  engine::World& world() { return app->world(); }
  MainCode& main() { return *world().FindObjectOfType<MainCode>(); }

  engine::test::TempFolder folder;
  std::optional<App> app;
  GameCode* game = nullptr;
};

}  // namespace washday::test
