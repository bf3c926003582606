#include "game/app/autopilot/button_finder.h"

#include "engine/ui/button.h"
#include "tests/engine/ui/ui_fixture.h"

namespace washday {
namespace {

constexpr glm::vec2 kCenter{270.0f, 480.0f};  // of the 540 × 960 screen, half a pixel per canvas unit

class ButtonFinder : public engine::test::UiFixture {
 protected:
  // A 200 × 200 unit "next day" button inside a window that fills the canvas.
  ButtonFinder() : window(MakeRect("Window", MakeCanvas(), {0.0f, 0.0f}, {1080.0f, 1920.0f})) {
    engine::UiImage& image = MakeImage("Next", window.object(), {0.0f, 0.0f}, {200.0f, 200.0f});
    image.object().AddComponent<engine::Button>().onClick.bindings.push_back({.method = "PushedButtonNextDay"});
    button = image.object().GetComponent<engine::UiRect>();
    Frame();
  }
  std::optional<glm::vec2> NextDayButton() { return FindBoundButton(world, ui, "PushedButtonNextDay"); }

  engine::UiRect& window;
  engine::UiRect* button = nullptr;
};

// A window its animation has closed to nothing shows its buttons to no finger.
TEST_F(ButtonFinder, PassesOverAButtonScaledToNothing) {
  for (const glm::vec3 scale : {glm::vec3(0.0f, 1.0f, 1.0f), glm::vec3(1.0f, 0.0f, 1.0f), glm::vec3(0.0f)}) {
    window.transform().SetLocalScale(scale);
    EXPECT_EQ(NextDayButton(), std::nullopt) << scale.x << " × " << scale.y;
  }
  window.transform().SetLocalScale(glm::vec3(1.0f));
  EXPECT_EQ(NextDayButton(), kCenter);
}

// A button moved since the screen was last laid out is pressed where it is now.
TEST_F(ButtonFinder, TakesTheCentreOfThisFramesLayout) {
  button->anchoredPosition = {300.0f, 0.0f};  // 150 pixels right, off its old place
  EXPECT_EQ(NextDayButton(), kCenter + glm::vec2(150.0f, 0.0f));
}

}  // namespace
}  // namespace washday
