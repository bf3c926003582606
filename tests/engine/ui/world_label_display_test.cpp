// World labels drawn through a real window; needs a display (the CI runs Xvfb).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/data/asset_cache.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/world_text.h"
#include "tests/engine/render/display_fixture.h"

namespace engine::test {
namespace {

const Color kClearColour{0.1f, 0.2f, 0.6f, 1.0f};
const Color kLabelColour{1.0f, 0.9f, 0.1f, 1.0f};

// Where a frame shows the label's colour: how many pixels, and the box around them.
struct LabelPixels {
  int count = 0;
  glm::ivec2 min{1 << 20}, max{-1};

  explicit LabelPixels(Image& frame) {
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const uint8_t* p = frame.Pixel(x, y);
        if (p[0] < 200 || p[1] < 180 || p[2] > 90) continue;
        ++count;
        min = glm::min(min, glm::ivec2(x, y));
        max = glm::max(max, glm::ivec2(x, y));
      }
    }
  }
  int boxArea() const { return count == 0 ? 0 : (max.x - min.x + 1) * (max.y - min.y + 1); }
  glm::vec2 boxCenter() const { return glm::vec2(min + max) * 0.5f; }
};

class WorldLabelDisplay : public DisplayFixture {
 protected:
  std::vector<System*> SystemsBeforeRender() override { return {&ui_}; }

  // A yellow label at the origin, a camera on the z axis and a wall that may stand between them.
  void BuildScene() {
    AssetCache::Instance().SetRoot(WASHDAY_ASSETS_DIR);
    render_.SetWorldOverlay(&ui_.worldDrawList());
    WorldText& label = world_.CreateObject("Price").AddComponent<WorldText>();
    label.text = "+120";
    label.fontSize = 1.0f;
    label.size = {6.0f, 2.0f};
    label.color = kLabelColour;
    camera_ = &world_.CreateObject("Camera").AddComponent<Camera>();
    camera_->clearColor = kClearColour;
    wall_ = &world_.CreateObject("Wall");
    MeshRenderer& wall = wall_->AddComponent<MeshRenderer>();
    wall.mesh = MeshLibrary::Get("box");
    wall.SetMaterial(std::make_shared<Material>(Color{0.5f, 0.5f, 0.5f, 1.0f}, ShaderKind::Unlit));
    wall_->transform().SetPosition({0.0f, 0.0f, -2.0f});
    wall_->transform().SetLocalScale({8.0f, 4.0f, 0.2f});
  }

  UiSystem ui_;
  Camera* camera_ = nullptr;
  Object* wall_ = nullptr;
};

TEST_F(WorldLabelDisplay, ShowsFromBothSidesAndHidesBehindTheScene) {
  BuildScene();
  const struct {
    const char* what;
    glm::vec3 cameraPosition;
    bool wall;
    bool shows;
  } cases[] = {
      {"read from its front", {0.0f, 0.0f, -6.0f}, false, true},
      {"seen from behind", {0.0f, 0.0f, 6.0f}, false, true},
      {"behind an opaque wall", {0.0f, 0.0f, -6.0f}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    camera_->transform().SetPosition(c.cameraPosition);
    camera_->transform().LookAt({0.0f, 0.0f, 0.0f});
    wall_->SetActive(c.wall);
    world_.RunFrame(1.0f / 30.0f);
    Image frame = render_.ReadPixels();
    ASSERT_EQ(frame.width, 540);
    const LabelPixels label(frame);
    if (!c.shows) {
      EXPECT_EQ(label.count, 0);
      continue;
    }
    // A unit of font size is over a hundred pixels here: the glyphs cover thousands.
    EXPECT_GT(label.count, 2000);
    // Glyphs, not filled boxes: the clear colour shows between and inside them.
    EXPECT_LT(label.count, label.boxArea() / 2);
    // Centred on the label's object, which lies at the middle of the screen.
    EXPECT_NEAR(label.boxCenter().x, 270.0f, 20.0f);
    EXPECT_NEAR(label.boxCenter().y, 480.0f, 20.0f);
  }
}

}  // namespace
}  // namespace engine::test
