#pragma once
// A 540 x 960 window drawn by the renderer, for tests that read real frames back;
// skipped without a display (the CI runs Xvfb).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/platform/window_system.h"
#include "engine/render/render_system.h"

namespace engine::test {

struct Rgb {
  int r, g, b;
};

// The colour of a frame's pixel at a screen point (pixels, origin bottom-left).
inline Rgb PixelAt(Image& image, glm::vec2 fromBottomLeft) {
  const uint8_t* p =
      image.Pixel(static_cast<int>(fromBottomLeft.x), image.height - 1 - static_cast<int>(fromBottomLeft.y));
  return {p[0], p[1], p[2]};
}

class DisplayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: the display tests run under Xvfb";
    std::string error;
    window_ = Window::Open(WindowOptions{"render test", {540, 960}, false}, error);
    ASSERT_NE(window_, nullptr) << error;
    windowSystem_ = std::make_unique<WindowSystem>(*window_);
    ASSERT_TRUE(render_.UseGpu(error)) << error;
    world_.AddSystem(*windowSystem_);
    for (System* system : SystemsBeforeRender()) world_.AddSystem(*system);
    world_.AddSystem(render_);
  }
  void TearDown() override {
    render_.ReleaseGpu();
    Input::Instance().Reset();
  }
  // Systems whose Render builds what the renderer draws in the same frame.
  virtual std::vector<System*> SystemsBeforeRender() { return {}; }

  std::unique_ptr<Window> window_;
  std::unique_ptr<WindowSystem> windowSystem_;
  World world_;
  RenderSystem render_;
};

}  // namespace engine::test
