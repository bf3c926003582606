// The world's view of the pointer under modal captures: what it reads frame by
// frame when a capture comes and goes around a press, and how captures release.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/platform/input.h"

namespace engine::test {
namespace {

// One point serves every press and lift, because the cases turn on button state and not on
// position.
constexpr glm::vec2 kPoint{100.0f, 200.0f};

// What happens before a frame begins.
enum class Act { Nothing, Press, Lift, Capture, Uncapture, CaptureBriefly };
// The world's reading after that frame began.
enum class Seen { Nothing, Down, Held, Up };

// The act is applied before BeginFrame and the reading is compared after it, so one step covers
// exactly one frame.
struct Step {
  Act act;
  Seen seen;
};

struct CaptureCase {
  const char* name;
  std::vector<Step> steps;
};

// Reduces the three world queries to one value. The edges are asked first, so a frame that reports
// both an edge and a held pointer reads as the edge; asking for the held state first would hide
// it.
Seen WorldReading(const Input& input) {
  if (input.GetWorldPointerDown()) return Seen::Down;
  if (input.GetWorldPointerUp()) return Seen::Up;
  return input.GetWorldPointer() ? Seen::Held : Seen::Nothing;
}

class PointerCaptureCases : public ::testing::TestWithParam<CaptureCase> {};

// Plays a case's steps in order against one Input, so every reading depends on the presses and
// captures of the steps before it.
TEST_P(PointerCaptureCases, TheWorldReadsOnlyPressesItSawBegin) {
  Input input;
  // Lives outside the loop because a capture has to last from its Capture step to a later
  // Uncapture step; resetting the optional destroys it, which releases the pointer.
  std::optional<PointerCapture> capture;
  int frame = 0;
  for (const Step& step : GetParam().steps) {
    switch (step.act) {
      case Act::Nothing:
        break;
      case Act::Press:
        input.QueuePointer(true, kPoint);
        break;
      case Act::Lift:
        input.QueuePointer(false, kPoint);
        break;
      case Act::Capture:
        capture = input.CapturePointer();
        break;
      case Act::Uncapture:
        capture.reset();
        break;
      case Act::CaptureBriefly:
        // The capture is taken and given up before any frame begins, yet the world must still read
        // Up if it was holding the pointer.
        input.CapturePointer().Release();
        break;
    }
    input.BeginFrame();
    EXPECT_EQ(WorldReading(input), step.seen) << "frame " << frame;
    ++frame;
  }
}

using enum Act;
// In HeldAcrossTheStartIsLiftedOnce the world reads Down, then Up on the frame the capture starts
// although the finger is still down, and the real lift later reads Nothing. In
// HeldAcrossTheEndStaysUnseenUntilANewPress the press began under the capture, so after the
// release both the hold and the lift read Nothing and only the second press reads Down.
INSTANTIATE_TEST_SUITE_P(
    Captures, PointerCaptureCases,
    ::testing::Values(
        CaptureCase{"WithoutCaptureTheWorldReadsThePointer",
                    {{Press, Seen::Down}, {Nothing, Seen::Held}, {Lift, Seen::Up}, {Nothing, Seen::Nothing}}},
        CaptureCase{
            "PressAndLiftUnderTheCapture",
            {{Capture, Seen::Nothing}, {Press, Seen::Nothing}, {Nothing, Seen::Nothing}, {Lift, Seen::Nothing}}},
        CaptureCase{"PressAfterTheCapture",
                    {{Capture, Seen::Nothing}, {Uncapture, Seen::Nothing}, {Press, Seen::Down}, {Lift, Seen::Up}}},
        CaptureCase{"HeldAcrossTheStartIsLiftedOnce",
                    {{Press, Seen::Down},
                     {Capture, Seen::Up},
                     {Nothing, Seen::Nothing},
                     {Lift, Seen::Nothing},
                     {Uncapture, Seen::Nothing}}},
        CaptureCase{"HeldAcrossTheEndStaysUnseenUntilANewPress",
                    {{Capture, Seen::Nothing},
                     {Press, Seen::Nothing},
                     {Uncapture, Seen::Nothing},
                     {Nothing, Seen::Nothing},
                     {Lift, Seen::Nothing},
                     {Press, Seen::Down}}},
        CaptureCase{"HeldAcrossBothIsNotGivenBack",
                    {{Press, Seen::Down}, {Capture, Seen::Up}, {Uncapture, Seen::Nothing}, {Nothing, Seen::Nothing}}},
        CaptureCase{"PressedOnTheFrameTheCaptureBegins",
                    {{Nothing, Seen::Nothing}, {Capture, Seen::Nothing}, {Press, Seen::Nothing}}},
        CaptureCase{
            "ACaptureBetweenTwoFramesStillLiftsTheFinger",
            {{Press, Seen::Down}, {CaptureBriefly, Seen::Up}, {Nothing, Seen::Nothing}, {Lift, Seen::Nothing}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Compares both views of one press: the raw pointer stays held through the capture and goes up at
// the real lift, while the world gets its Up one frame earlier, when the capture takes effect.
TEST(PointerCapture, TheRawPointerGoesOnWhileTheWorldsIsTaken) {
  Input input;
  input.QueuePointer(true, kPoint);
  input.BeginFrame();
  PointerCapture capture = input.CapturePointer();
  input.BeginFrame();
  EXPECT_TRUE(input.pointerCaptured());
  EXPECT_TRUE(input.GetPointer());
  EXPECT_TRUE(input.GetWorldPointerUp());
  input.QueuePointer(false, kPoint);
  input.BeginFrame();
  EXPECT_TRUE(input.GetPointerUp());
  EXPECT_FALSE(input.GetWorldPointerUp()) << "the world saw its finger lifted a frame ago";
  capture.Release();
  input.BeginFrame();
  EXPECT_FALSE(input.pointerCaptured());
}

// Two captures overlap here, and each release is followed by a frame before the state is read, so
// the pointer must stay captured until the last one goes.
TEST(PointerCapture, ThePointerReturnsOnlyWhenEveryCaptureIsReleased) {
  Input input;
  PointerCapture first = input.CapturePointer();
  std::optional<PointerCapture> second = input.CapturePointer();
  // The move hands the first capture over to moved, so only moved.Release() may give it up; the
  // release through first must not count against second.
  PointerCapture moved = std::move(first);
  first.Release();  // a moved-from capture holds nothing
  input.BeginFrame();
  EXPECT_TRUE(input.pointerCaptured());
  moved.Release();
  input.BeginFrame();
  EXPECT_TRUE(input.pointerCaptured());
  second.reset();
  input.BeginFrame();
  EXPECT_FALSE(input.pointerCaptured());
}

// A capture can outlive a Reset of its Input, and releasing it then must not touch captures taken
// since.
TEST(PointerCapture, ACaptureFromBeforeAResetReleasesNoNewOne) {
  Input input;
  PointerCapture stale = input.CapturePointer();
  input.Reset();
  input.BeginFrame();
  EXPECT_FALSE(input.pointerCaptured());
  PointerCapture fresh = input.CapturePointer();
  // The stale release comes while fresh is held. If it simply lowered a shared count, it would
  // free the pointer under fresh.
  stale.Release();
  input.BeginFrame();
  EXPECT_TRUE(input.pointerCaptured());
}

}  // namespace
}  // namespace engine::test
