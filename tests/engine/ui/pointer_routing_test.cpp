/*
 * Drives buttons and sliders through whole frames: a test queues pointer events on Input, runs a
 * frame so that they are applied and routed, then reads click counts, pressed states, tints or
 * slider values. Further fixtures add a system that looks at the layout before routing, and cases
 * where a pointer capture begins around a press. Events for one gesture are mostly spread over
 * separate frames, so the state between press and release can be seen. Positions of elements are
 * in canvas units and pointer positions in pixels, two units to a pixel.
 */
#include <functional>
#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// Screen points (pixels, origin bottom-left) on the 540 × 960 screen, half a pixel per unit.
constexpr glm::vec2 kCenter{270.0f, 480.0f};
// Ten pixels in from the right and top edges, so outside the buttons these tests place.
constexpr glm::vec2 kFarCorner{530.0f, 950.0f};

class PointerRouting : public UiFixture {
 protected:
  // A 200 × 200 unit button (100 × 100 pixels) centred at an offset in units, counting its clicks.
  Button& MakeButton(const std::string& name, Object& parent, glm::vec2 center, int& clicks) {
    // The button sits on the same object as its image, and the image is the graphic that a raycast
    // returns.
    UiImage& image = MakeImage(name, parent, center, {200.0f, 200.0f});
    Button& button = image.object().AddComponent<Button>();
    // Holds a reference to the caller's counter, so that variable must still exist whenever a
    // frame can deliver a click.
    button.onClick.listeners.AddListener([&clicks] { ++clicks; });
    return button;
  }
};

TEST_F(PointerRouting, TopMostButtonTakesTheClick) {
  Object& canvas = MakeCanvas();
  int under = 0, over = 0;
  Button& lower = MakeButton("Under", canvas, {0.0f, 0.0f}, under);
  // In pixels the lower button spans x 220 to 320 and this one 270 to 370. The tap at 300 is
  // inside both, the one at 230 only inside the lower.
  Button& upper = MakeButton("Over", canvas, {100.0f, 0.0f}, over);  // a later sibling, overlapping the right half
  Frame();
  EXPECT_EQ(ui.Raycast(kCenter + glm::vec2(30.0f, 0.0f)), upper.GetComponent<UiGraphic>());
  EXPECT_EQ(ui.Raycast(kCenter - glm::vec2(40.0f, 0.0f)), lower.GetComponent<UiGraphic>());
  EXPECT_EQ(ui.Raycast(kFarCorner), nullptr);
  Tap(kCenter + glm::vec2(30.0f, 0.0f));  // in the overlap
  Tap(kCenter - glm::vec2(40.0f, 0.0f));  // on the lower one only
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 1);
}

TEST_F(PointerRouting, HigherCanvasTakesThePointerFirst) {
  // The front canvas is made first on purpose: if creation order decided, the back one would be on
  // top, so only the sort order can give this result.
  Object& front = MakeCanvas(1);
  Object& back = MakeCanvas(0);
  int frontClicks = 0, backClicks = 0;
  MakeButton("Back", back, {0.0f, 0.0f}, backClicks);
  MakeButton("Front", front, {0.0f, 0.0f}, frontClicks);
  Tap(kCenter);
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);
}

TEST_F(PointerRouting, DisabledButtonSwallowsThePressWithoutClicking) {
  Object& canvas = MakeCanvas();
  int under = 0, locked = 0;
  MakeButton("Under", canvas, {0.0f, 0.0f}, under);
  Button& top = MakeButton("Locked", canvas, {0.0f, 0.0f}, locked);
  // Both buttons cover the same area. Being disabled must stop the click without opening a way to
  // the button beneath.
  top.interactable = false;
  Input::Instance().QueuePointer(true, kCenter);
  Frame();
  // Read between press and release, while the press is still held: it counts as over the UI
  // although no button shows pressed.
  EXPECT_TRUE(Input::Instance().pointerOverUi());
  EXPECT_FALSE(top.pressed());
  Input::Instance().QueuePointer(false, kCenter);
  Frame();
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(under, 0);
}

struct PressCase {
  const char* name;
  glm::vec2 press;
  glm::vec2 release;
  int clicks;
};

// The parameter comes in through WithParamInterface because the fixture already derives from
// testing::Test, which TestWithParam would bring in a second time.
class Gesture : public PointerRouting, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Gesture, ClicksOnlyWhenBothLandOnTheButton) {
  Object& canvas = MakeCanvas();
  int clicks = 0;
  MakeButton("Btn", canvas, {0.0f, 0.0f}, clicks);
  PressAndRelease(GetParam().press, GetParam().release);
  EXPECT_EQ(clicks, GetParam().clicks);
}

// The button reaches 50 pixels from its centre each way, so a slide of 45 right and 45 down is
// still on it and clicks.
INSTANTIATE_TEST_SUITE_P(Gestures, Gesture,
                         ::testing::Values(PressCase{"Tap", kCenter, kCenter, 1},
                                           PressCase{"SlideWithinTheButton", kCenter,
                                                     kCenter + glm::vec2(45.0f, -45.0f), 1},
                                           PressCase{"ReleasedOutside", kCenter, kFarCorner, 0},
                                           PressCase{"PressedOutside", kFarCorner, kCenter, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PointerRouting, ReleaseOutsideThenBackDoesNotClickLater) {
  Object& canvas = MakeCanvas();
  int clicks = 0;
  MakeButton("Btn", canvas, {0.0f, 0.0f}, clicks);
  PressAndRelease(kCenter, kFarCorner);
  // The release in the far corner has already ended the press. If the button still remembered it,
  // this second release over the button would complete a click.
  Input::Instance().QueuePointer(false, kCenter);  // a stray release: nothing is pressed
  Frame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRouting, OnlyPressesOnRaycastTargetsAreOverTheUi) {
  Object& canvas = MakeCanvas();
  MakeImage("Blocker", canvas, {0.0f, 400.0f}, {200.0f, 200.0f});  // a touch overlay: no handler
  // Offsets of 400 units are 200 pixels, so the two images lie round the first two probe points.
  // They differ only in raycastTarget.
  MakeImage("Decoration", canvas, {0.0f, -400.0f}, {200.0f, 200.0f}).raycastTarget = false;
  struct Probe {
    glm::vec2 point;
    bool overUi;
  };
  for (const Probe probe : {Probe{kCenter + glm::vec2(0.0f, 200.0f), true},
                            Probe{kCenter - glm::vec2(0.0f, 200.0f), false}, Probe{kFarCorner, false}}) {
    Input::Instance().QueuePointer(true, probe.point);
    Frame();
    EXPECT_EQ(Input::Instance().pointerOverUi(), probe.overUi) << probe.point.x << ", " << probe.point.y;
    Input::Instance().QueuePointer(false, probe.point);
    Frame();
    // One more frame with no events of its own keeps the probes apart, so one probe's release and
    // the next one's press are never in neighbouring frames.
    Frame();
  }
}

TEST_F(PointerRouting, HiddenWindowsTakeNoPointer) {
  Object& canvas = MakeCanvas();
  Object& window = world.CreateObject("Window", &canvas);
  int clicks = 0;
  MakeButton("Close", window, {0.0f, 0.0f}, clicks);
  // Only the parent is switched off; the button has to count as hidden through it.
  window.SetActive(false);
  Tap(kCenter);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(Input::Instance().pointerOverUi());
  window.SetActive(true);
  Tap(kCenter);
  // Exactly one: the tap made while the window was hidden is not delivered late once it shows
  // again.
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouting, TintShowsPressedAndDisabled) {
  Object& canvas = MakeCanvas();
  int clicks = 0;
  Button& button = MakeButton("Btn", canvas, {0.0f, 0.0f}, clicks);
  UiImage& face = *button.GetComponent<UiImage>();
  Frame();
  EXPECT_EQ(face.tint(), button.normalColor);
  Input::Instance().QueuePointer(true, kCenter);
  Frame();
  EXPECT_EQ(face.tint(), button.pressedColor);
  // The button's face is the only thing on the canvas, so the first vertex belongs to it.
  EXPECT_EQ(ui.drawList().vertices[0].color, button.pressedColor);  // white face × pressed tint
  Input::Instance().QueuePointer(false, kCenter);
  Frame();
  EXPECT_EQ(face.tint(), button.normalColor);
  // No pointer event goes with this change; the next frame alone must bring the disabled tint.
  button.interactable = false;
  Frame();
  EXPECT_EQ(face.tint(), button.disabledColor);
}

TEST_F(PointerRouting, ClickThatHidesItsWindowStillCompletes) {
  Object& canvas = MakeCanvas();
  Object& window = world.CreateObject("Window", &canvas);
  int clicks = 0;
  Button& close = MakeButton("Close", window, {0.0f, 0.0f}, clicks);
  // Deactivates the button's own parent while the click is being delivered. That click must still
  // count, and the second tap must find nothing there.
  close.onClick.listeners.AddListener([&window] { window.SetActive(false); });
  Tap(kCenter);
  Tap(kCenter);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(window.activeSelf());
}

// A system that looks at the screen before the UI routes the pointer, as the autopilot
// does: it holds a layout, raycasts, and then runs what the test gives it.
class Looker : public System {
 public:
  explicit Looker(const UiSystem& ui) : ui_(ui) {}
  void BeginFrame(World& /*world*/) override {
    // Works for one frame per request: look is cleared at the end, so a later frame leaves seen as
    // it was.
    if (!look) return;
    // Kept in a local until the method returns, so the raycast and the callback both run while it
    // exists.
    const auto hold = ui_.HoldLayout();
    seen = ui_.Raycast(kCenter);
    afterLooking();
    look = false;
  }
  bool look = false;
  UiGraphic* seen = nullptr;
  // Does nothing by default, as calling an empty std::function would throw.
  std::function<void()> afterLooking = [] {};

 private:
  const UiSystem& ui_;
};

class HeldLayout : public PointerRouting {
 protected:
  // The base constructor has already added feed and ui. Both are taken out and added again behind
  // looker, so that the look comes before the frame's pointer events are applied and routed.
  HeldLayout() {
    world.RemoveSystem(feed);
    world.RemoveSystem(ui);
    world.AddSystem(looker);
    world.AddSystem(feed);
    world.AddSystem(ui);
  }
  // Base members are constructed first, so ui exists when its reference is taken, and looker
  // exists before the constructor body adds it.
  Looker looker{ui};
};

TEST_F(HeldLayout, ThePressOfTheFrameLandsOnWhatWasSeenInIt) {
  Object& canvas = MakeCanvas();
  int clicks = 0;
  Button& button = MakeButton("Btn", canvas, {0.0f, 0.0f}, clicks);
  Frame();
  // Moved away after the look, within the same frame: the press still lands where it was seen.
  looker.look = true;
  // 600 units are 300 pixels, far more than the 50 the button reaches, so at its new place it no
  // longer covers the pressed point.
  looker.afterLooking = [&button] { button.GetComponent<UiRect>()->anchoredPosition = {0.0f, 600.0f}; };
  Input::Instance().QueuePointer(true, kCenter);
  Frame();
  EXPECT_EQ(looker.seen, button.GetComponent<UiGraphic>());
  EXPECT_TRUE(button.pressed());
}

TEST_F(HeldLayout, ALayoutSeenInAnEarlierFrameIsNotReused) {
  Object& canvas = MakeCanvas();
  int clicks = 0;
  Button& button = MakeButton("Btn", canvas, {0.0f, 0.0f}, clicks);
  looker.look = true;
  Frame();
  ASSERT_EQ(looker.seen, button.GetComponent<UiGraphic>());
  // The look belongs to the frame before. Tap runs frames without a look, so the press must be
  // judged by the new place and miss.
  button.GetComponent<UiRect>()->anchoredPosition = {0.0f, 600.0f};  // moved by the frame's updates
  Tap(kCenter);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(Input::Instance().pointerOverUi());
}

TEST_F(PointerRouting, WithoutDrawingTheScreenStillTakesThePointer) {
  ui.SetDrawing(false);
  Object& canvas = MakeCanvas();
  int clicks = 0;
  MakeButton("Btn", canvas, {0.0f, 0.0f}, clicks);
  MakeRect("Label", canvas, {0.0f, 300.0f}, {400.0f, 100.0f}).object().AddComponent<UiText>().text = "Wash";
  Tap(kCenter);
  EXPECT_EQ(clicks, 1);
  // The tap above was routed all the same, so hitting a button does not depend on anything having
  // been drawn.
  EXPECT_TRUE(ui.drawList().vertices.empty());
  ui.SetDrawing(true);
  Frame();
  EXPECT_GT(ui.drawList().vertices.size(), 4u);  // the button's face and the label's glyphs
}

// Undrawn frames lay the screen out when UI parts are made and when the pointer looks for
// an element: a moved button keeps its last place until a press finds it where it stands.
TEST_F(PointerRouting, WithoutDrawingTheScreenIsLaidOutForNewPartsAndPresses) {
  ui.SetDrawing(false);
  Object& canvas = MakeCanvas();
  int clicks = 0;
  Button& button = MakeButton("Btn", canvas, {0.0f, 0.0f}, clicks);
  // ScreenCenter gives the place from the last layout, not from anchoredPosition, so it shows
  // whether a layout has happened since the move.
  const UiRect& rect = *button.GetComponent<UiRect>();
  Frame();
  EXPECT_EQ(rect.ScreenCenter(), kCenter) << "a new button has its place from its first frame";
  button.GetComponent<UiRect>()->anchoredPosition = {0.0f, 600.0f};  // 300 pixels up
  Frame();
  Frame();
  EXPECT_EQ(rect.ScreenCenter(), kCenter) << "no frame laid the screen out again";
  // Aimed at the new place while the last layout still has the old one. The press itself brings
  // the layout up to date, and so it hits.
  Tap(kCenter + glm::vec2(0.0f, 300.0f));
  EXPECT_EQ(rect.ScreenCenter(), kCenter + glm::vec2(0.0f, 300.0f));
  EXPECT_EQ(clicks, 1);
}

// A capture beginning while a button is held takes the press from it; presses made
// under the capture go on as usual (an overlay's own buttons).
struct CapturedCase {
  const char* name;
  bool captureBeforePress;
  int clicks;
  bool pressedUnderCapture;  // the button still shows pressed once the capture holds
};

class CapturedPress : public PointerRouting, public ::testing::WithParamInterface<CapturedCase> {};

TEST_P(CapturedPress, AHeldPressIsEndedWhenACaptureBegins) {
  Object& canvas = MakeCanvas();
  int clicks = 0;
  Button& button = MakeButton("Btn", canvas, {0.0f, 0.0f}, clicks);
  // An optional lets the capture begin at either of two points and still last to the end of the
  // test.
  std::optional<PointerCapture> capture;
  if (GetParam().captureBeforePress) capture = Input::Instance().CapturePointer();
  Input::Instance().QueuePointer(true, kCenter);
  Frame();
  // Skipped when the capture came before the press, so each case takes exactly one.
  if (!capture) capture = Input::Instance().CapturePointer();
  // Gives the UI a frame under the capture before the state is read; a press begun earlier is
  // dropped here.
  Frame();
  EXPECT_EQ(button.pressed(), GetParam().pressedUnderCapture);
  Input::Instance().QueuePointer(false, kCenter);
  Frame();
  EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Captures, CapturedPress,
                         ::testing::Values(CapturedCase{"PressedBeforeTheCapture", false, 0, false},
                                           CapturedCase{"PressedUnderTheCapture", true, 1, true}),
                         [](const auto& test) { return std::string(test.param.name); });

class SliderDrag : public UiFixture {
 protected:
  // A slider 800 units (400 pixels) wide across the screen's centre, 0 … 8 in whole steps.
  Slider& MakeSlider() {
    Object& canvas = MakeCanvas();
    UiImage& track = MakeImage("Slider", canvas, {0.0f, 0.0f}, {800.0f, 100.0f});
    Slider& slider = track.object().AddComponent<Slider>();
    slider.maxValue = 8.0f;
    slider.wholeNumbers = true;
    // With no size of its own, the fill gets its extent from its anchors, which is why the tests
    // read anchorMax.x as the filled share.
    UiRect& fill = MakeRect("Fill", track.object(), {0.0f, 0.0f}, {0.0f, 0.0f});
    slider.fillRect = &fill;
    slider.onValueChanged.listeners.AddListener([this] { ++changes; });
    return slider;
  }
  // Counts notifications, not pointer events: a move that leaves the value alone adds nothing.
  int changes = 0;
};

TEST_F(SliderDrag, PressSetsTheValueUnderThePointerAndDragFollows) {
  Slider& slider = MakeSlider();
  Frame();
  // The track runs from x 70 to 470, so 300 of 400 pixels along 8 steps gives 6.
  Input::Instance().QueuePointer(true, {70.0f + 300.0f, 480.0f});  // three quarters along
  Frame();
  EXPECT_EQ(slider.value(), 6.0f);
  Input::Instance().QueueMove({70.0f + 130.0f, 480.0f});  // 2.6 rounds to 3
  Frame();
  EXPECT_EQ(slider.value(), 3.0f);
  Input::Instance().QueueMove({900.0f, 100.0f});  // past the end: held to the maximum
  Frame();
  EXPECT_EQ(slider.value(), 8.0f);
  Input::Instance().QueuePointer(false, {900.0f, 100.0f});
  Frame();
  // 0 to 6, 6 to 3 and 3 to 8. The release at the point of the last move changes nothing.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(slider.fillRect->anchorMax.x, 1.0f);
}

TEST_F(SliderDrag, ADragStopsWhenACaptureBegins) {
  Slider& slider = MakeSlider();
  Frame();
  Input::Instance().QueuePointer(true, {70.0f + 300.0f, 480.0f});
  Frame();
  PointerCapture capture = Input::Instance().CapturePointer();
  Input::Instance().QueueMove({70.0f + 130.0f, 480.0f});
  Frame();
  Input::Instance().QueuePointer(false, {70.0f + 130.0f, 480.0f});
  Frame();
  // Still the value of the press: the move to 130 pixels would have given 3 had the drag gone on.
  EXPECT_EQ(slider.value(), 6.0f);
  EXPECT_EQ(changes, 1);
}

TEST_F(SliderDrag, SetValueClampsAndNotifiesOnlyOnChange) {
  Slider& slider = MakeSlider();
  slider.SetValue(12.0f);
  // Ends at 8 again, the value 12 was clamped to, so no second notification follows.
  slider.SetValue(8.4f);
  EXPECT_EQ(slider.value(), 8.0f);
  EXPECT_EQ(changes, 1);
  slider.SetValueWithoutNotify(2.0f);
  EXPECT_EQ(changes, 1);
  Frame();
  // 2 of 8. The fill follows the value even when the listeners were not told.
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.25f);
}

TEST_F(SliderDrag, NotInteractableIgnoresThePointer) {
  Slider& slider = MakeSlider();
  slider.interactable = false;
  Tap({70.0f + 300.0f, 480.0f});
  // An active slider would have taken 6 from this point.
  EXPECT_EQ(slider.value(), 0.0f);
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace engine::test
