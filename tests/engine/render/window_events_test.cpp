// The window backend's event translation and opening, checked without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/sdl_event_translator.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

// SDL_Event is a union whose members all begin with the type, so both type lines write the same
// place. The which value names the mouse; SDL_TOUCH_MOUSEID there marks an event SDL made from a
// touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.type = type;
  event.button.button = button;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// Finger positions are fractions of the window from 0 to 1, measured from the top-left, unlike the
// mouse's window points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

class SdlEventTranslatorTest : public ::testing::Test {
 protected:
  // A window of 270 x 480 points drawn with 540 x 960 pixels, as on a dense screen.
  void SetUp() override { translator_.SetWindowSize({270, 480}, {540, 960}); }

  // Starts from fresh AppEvents each time, so the result shows what this one event caused. Pointer
  // changes go to input_ instead and show after NextFrame.
  AppEvents Send(const SDL_Event& event) {
    AppEvents events;
    translator_.Handle(event, events);
    return events;
  }
  // The pointer after the next frame applies the queue.
  void NextFrame() { input_.BeginFrame(); }

  Input input_;
  // Declared after input_, which it is built from.
  SdlEventTranslator translator_{input_};
};

TEST_F(SdlEventTranslatorTest, TheLeftMouseButtonIsThePointerInPixelsFromTheBottomLeft) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  NextFrame();
  EXPECT_TRUE(input_.GetPointerDown());
  // Two pixels per point turn (10, 20) into (20, 40), and flipping y against the height of 960
  // gives (20, 920).
  EXPECT_EQ(input_.pointerPosition(), glm::vec2(20, 960 - 40));
  Send(MouseMotion(100, 0));
  NextFrame();
  EXPECT_TRUE(input_.GetPointer());
  EXPECT_EQ(input_.pointerPosition(), glm::vec2(200, 960));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 270, 480));
  NextFrame();
  EXPECT_TRUE(input_.GetPointerUp());
  EXPECT_EQ(input_.pointerPosition(), glm::vec2(540, 0));
}

TEST_F(SdlEventTranslatorTest, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  Send(MouseMotion(50, 50, SDL_TOUCH_MOUSEID));
  NextFrame();
  EXPECT_FALSE(input_.GetPointer());
  // The pointer is still where it started, so the ignored events didn't move it either.
  EXPECT_EQ(input_.pointerPosition(), glm::vec2(0, 0));
}

TEST_F(SdlEventTranslatorTest, TheFirstFingerIsThePointerAndOthersAreIgnored) {
  Send(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f));
  Send(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
  NextFrame();
  EXPECT_TRUE(input_.GetPointerDown());
  // 0.25 of 540 is 135; 0.25 of 960 is 240 from the top, which is 720 from the bottom.
  EXPECT_EQ(input_.pointerPosition(), glm::vec2(135, 720));
  Send(Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f));
  Send(Finger(SDL_FINGERUP, 2, 0.8f, 0.8f));
  // Sent after the second finger's move and lift, so the position and the held state checked below
  // show that those changed nothing.
  Send(Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f));
  NextFrame();
  EXPECT_TRUE(input_.GetPointer());
  EXPECT_EQ(input_.pointerPosition(), glm::vec2(270, 480));
  Send(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
  NextFrame();
  EXPECT_TRUE(input_.GetPointerUp());
  // With the first finger lifted, the next touch becomes the pointer.
  Send(Finger(SDL_FINGERDOWN, 3, 0.0f, 1.0f));
  NextFrame();
  EXPECT_TRUE(input_.GetPointerDown());
  // The fraction y = 1 is the bottom edge, which becomes 0 once y is flipped.
  EXPECT_EQ(input_.pointerPosition(), glm::vec2(0, 0));
}

TEST_F(SdlEventTranslatorTest, AMouseButtonWhileAFingerIsDownIsIgnored) {
  Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 0, 0));
  Send(MouseMotion(0, 0));
  NextFrame();
  // The second frame gets past the press itself and gives a wrongly queued release time to show.
  NextFrame();
  EXPECT_TRUE(input_.GetPointer());
  EXPECT_EQ(input_.pointerPosition(), glm::vec2(270, 480));
}

// The steps share one translator and build on each other, so their order matters. An empty pause
// means nothing changed, true asks to pause and false to resume. Focus coming back while the
// window is minimised must not resume; the restore does.
TEST_F(SdlEventTranslatorTest, FocusMinimisingAndTheBackgroundPauseOnceAndResumeOnce) {
  const struct {
    SDL_Event event;
    std::optional<bool> pause;
  } steps[] = {
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true},
      {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), std::nullopt},     // already paused
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt},  // still minimised
      {WindowEvent(SDL_WINDOWEVENT_RESTORED), false},
      {SDL_Event{SDL_APP_WILLENTERBACKGROUND}, true},
      {SDL_Event{SDL_APP_DIDENTERFOREGROUND}, false},
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt},
  };
  for (size_t i = 0; i < std::size(steps); ++i) EXPECT_EQ(Send(steps[i].event).pause, steps[i].pause) << "step " << i;
}

TEST_F(SdlEventTranslatorTest, ClosingAndQuittingAskToQuitAndResizingIsReported) {
  EXPECT_TRUE(Send(WindowEvent(SDL_WINDOWEVENT_CLOSE)).quit);
  EXPECT_TRUE(Send(SDL_Event{SDL_QUIT}).quit);
  const AppEvents resized = Send(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
  EXPECT_TRUE(resized.resized);
  EXPECT_FALSE(resized.quit);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // A null value unsets the variable for the test. The name is kept as a pointer, so it must
  // outlive this object, as a string literal does. The old value is copied, because setenv may
  // invalidate what getenv returned.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    // A variable that wasn't set before is removed again rather than left as an empty string.
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Window, OpeningWithoutADisplayFailsWithAClearMessage) {
  // No display named at all, and one named that does not answer.
  for (const char* display : {static_cast<const char*>(nullptr), ":4711"}) {
    // Wayland and a forced video driver are cleared as well, so SDL can't open a window by another
    // way than DISPLAY. All three are restored at the end of each pass.
    ScopedEnv x11("DISPLAY", display), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    std::string error;
    EXPECT_EQ(Window::Open(WindowOptions{}, error), nullptr);
    EXPECT_EQ(error, "no display: run with --headless, or under xvfb-run") << (display ? display : "unset");
  }
}

}  // namespace
}  // namespace engine
