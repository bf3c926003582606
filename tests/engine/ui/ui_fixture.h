#pragma once
// A headless world with the UI system on a 540 × 960 screen, input injected as
// the window system would feed it, and helpers to build canvases and elements.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/platform/input.h"
#include "engine/render/render_target.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace engine::test {

// Applies the queued pointer events at the start of each frame, as the window system does.
class InputFeed : public System {
 public:
  void BeginFrame(World& /*world*/) override { Input::Instance().BeginFrame(); }
};

class UiFixture : public ::testing::Test {
 protected:
  static constexpr glm::ivec2 kScreen{540, 960};

  UiFixture() {
    RegisterUiComponents();
    AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
    Input::Instance().Reset();
    Input::Instance().SetScreenSize(kScreen);
    RenderTarget::Instance().SetSize(kScreen);
    world.AddSystem(feed);
    world.AddSystem(ui);
  }
  ~UiFixture() override {
    Input::Instance().Reset();
    RenderTarget::Instance().Reset();
  }

  Object& MakeCanvas(int sortOrder = 0) {
    Object& object = world.CreateObject("Canvas");
    object.AddComponent<Canvas>().sortOrder = sortOrder;
    return object;
  }
  // An element of a fixed size (canvas units) whose centre is offset from its parent's centre.
  UiRect& MakeRect(const std::string& name, Object& parent, glm::vec2 center, glm::vec2 size) {
    Object& object = world.CreateObject(name, &parent);
    UiRect& rect = object.AddComponent<UiRect>();
    rect.anchoredPosition = center;
    rect.sizeDelta = size;
    return rect;
  }
  UiImage& MakeImage(const std::string& name, Object& parent, glm::vec2 center, glm::vec2 size) {
    return MakeRect(name, parent, center, size).object().AddComponent<UiImage>();
  }
  void Frame() { world.RunFrame(1.0f / 30.0f); }
  // Presses at one screen point (pixels, origin bottom-left) and releases at another, a frame each.
  void PressAndRelease(glm::vec2 press, glm::vec2 release) {
    Input::Instance().QueuePointer(true, press);
    Frame();
    Input::Instance().QueuePointer(false, release);
    Frame();
  }
  void Tap(glm::vec2 point) { PressAndRelease(point, point); }

  World world;
  InputFeed feed;
  UiSystem ui;
};

}  // namespace engine::test
