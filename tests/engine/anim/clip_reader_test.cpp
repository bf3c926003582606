/*
 * Checks how clip and controller JSON is turned into data, and that bad input throws a LoadError
 * whose text leads to the faulty entry. The parse functions take text with a name and a path, so
 * most error cases need no file. The load functions go through files the fixture writes, which is
 * where sharing, missing files and a controller's references to clips are tested. A controller
 * loads the clips of its states while it is being read, so a clip's failure surfaces as the
 * controller's.
 */
#include "engine/anim/clip_reader.h"

#include <gtest/gtest.h>

#include "engine/anim/animator_controller.h"
#include "tests/engine/anim/anim_fixture.h"

namespace engine {
namespace {

// One row of bad clip text. The message is matched as a substring, which leaves the rest of the
// wording free to change.
struct BrokenFile {
  const char* what;
  const char* text;
  const char* message;  // a part of the error text
};

class BrokenClip : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenClip, FailsWithAMessageThatNamesTheEntry) {
  try {
    ParseClip(GetParam().text, "bad", "anim/bad.json");
    // Reached when nothing was thrown. FAIL records the failure and returns from the test; it
    // throws no LoadError, so the handler below does not mistake it for the expected one.
    FAIL() << GetParam().what << ": no error";
  } catch (const LoadError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    // The path passed to ParseClip must be in the text as well, since a message such as an unknown
    // key is of little use without the file it is in.
    EXPECT_NE(std::string(error.what()).find("anim/bad.json"), std::string::npos) << error.what();
  }
}

// The event rows give an explicit length because they have no curves, and so no last key to take a
// length from. In the row past the end, the event at 2 lies outside a length of 1. The
// out-of-order row goes back from 1 to 0.5 after a valid pair, so a check of the first two keys
// alone would miss it.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenClip,
    ::testing::Values(
        BrokenFile{"not JSON", "{\"curves\": [", "not valid JSON"},
        BrokenFile{"not an object", "[1, 2]", "expected a JSON object"},
        BrokenFile{"misspelt key", R"({"lenght": 1})", "unknown key \"lenght\""},
        BrokenFile{"unknown wrap", R"({"wrap": "bounce"})", "\"bounce\" is not one of once, loop, clampForever"},
        BrokenFile{"curve without property", R"({"curves": [{"keys": [[0, 1]]}]})", "needs a \"property\""},
        BrokenFile{"curve without keys", R"({"curves": [{"property": "alpha", "keys": []}]})",
                   "field \"curves[0].keys\""},
        BrokenFile{"keys out of order", R"({"curves": [{"property": "alpha", "keys": [[0, 1], [1, 2], [0.5, 3]]}]})",
                   "key times must increase"},
        BrokenFile{"short key", R"({"curves": [{"property": "alpha", "keys": [[0]]}]})", "a key is [time, value]"},
        BrokenFile{"key with one slope",
                   R"({"curves": [{"property": "alpha", "keys": [{"time": 0, "value": 1, "in": 0}]}]})",
                   "both \"in\" and \"out\""},
        BrokenFile{"value that is not a number", R"({"curves": [{"property": "alpha", "keys": [[0, "high"]]}]})",
                   "curves[0].keys[0]"},
        BrokenFile{"event past the end", R"({"length": 1, "events": [{"time": 2, "method": "Done"}]})",
                   "outside the clip's length"},
        BrokenFile{"event without method", R"({"length": 1, "events": [{"time": 0.5}]})",
                   "needs \"time\" and \"method\""}));

TEST(ClipReader, ReadsLengthWrapCurvesAndEvents) {
  const AnimationClip clip = ParseClip(R"({
      "wrap": "loop",
      "curves": [
        {"path": "lamp", "property": "active", "interpolation": "linear", "keys": [[0, 1], [0.5, 0]]},
        {"property": "color.a", "interpolation": "smooth", "tangents": "flat", "keys": [[0, 0], [2, 1]]}],
      "events": [{"time": 1.5, "method": "Late", "arg": "x"}, {"time": 0.5, "method": "Early", "arg": 2},
                 {"time": 1, "method": "Middle", "arg": 0.5}]})",
                                       "blink", "anim/blink.json");
  EXPECT_EQ(clip.wrapMode, WrapMode::Loop);
  // The curves end at 0.5 and 2, and the later one sets the length.
  EXPECT_FLOAT_EQ(clip.length, 2.0f);  // the last key, when no length is given
  ASSERT_EQ(clip.curves.size(), 2u);
  EXPECT_EQ(clip.curves[0].binding.path, "lamp");
  EXPECT_EQ(clip.curves[0].binding.channel, Channel::Active);
  // The file asks for "linear" on this curve, and the channel overrides it.
  EXPECT_EQ(clip.curves[0].curve.interpolation(), Interpolation::Step);  // on or off, never between
  EXPECT_EQ(clip.curves[1].binding.channel, Channel::Float);
  ASSERT_EQ(clip.events.size(), 3u);
  // The file lists the events at 1.5, 0.5 and 1; they come out sorted by time as Early, Middle,
  // Late. The arguments keep their kind: a whole number, a fraction and a string.
  EXPECT_EQ(clip.events[0].method, "Early");
  EXPECT_EQ(clip.events[0].arg, EventArg(2));
  EXPECT_EQ(clip.events[1].arg, EventArg(0.5f));
  EXPECT_EQ(clip.events[2].arg, EventArg(std::string("x")));
}

TEST(ClipReader, NamesEveryTransformChannel) {
  EXPECT_EQ(ChannelOf("localPosition.y"), Channel::PositionY);
  EXPECT_EQ(ChannelOf("localEulerAngles.z"), Channel::EulerZ);
  EXPECT_EQ(ChannelOf("localRotation.w"), Channel::RotationW);
  EXPECT_EQ(ChannelOf("localScale.x"), Channel::ScaleX);
  // A property that is not a transform channel falls back to Float instead of failing.
  EXPECT_EQ(ChannelOf("alpha"), Channel::Float);
}

using ClipFiles = test::AnimFixture;

TEST_F(ClipFiles, AreReadOnceAndShared) {
  WriteAnim("fade", R"({"curves": [{"property": "alpha", "keys": [[0, 1], [1, 0]]}]})");
  const auto first = LoadClip("fade");
  // The file is now invalid, so a second read would throw instead of returning an equal clip.
  WriteAnim("fade", "broken now");
  EXPECT_EQ(LoadClip("fade"), first);
}

TEST_F(ClipFiles, MissingFilesAndEscapingNamesFail) {
  EXPECT_THROW(LoadClip("nowhere"), LoadError);
  // A name that climbs out of the assets folder fails with the same error type as a missing file,
  // so callers need one handler for both.
  EXPECT_THROW(LoadClip("../../etc/passwd"), LoadError);
}

TEST_F(ClipFiles, ControllerNamesItsBrokenClip) {
  WriteAnim("idle", R"({"curves": [{"property": "alpha", "keys": [[0, 1]]}]})");
  // The clip "idle" exists and "run" does not, so the first state passes and the error must point
  // to index 1, both in the controller and by the clip's own path.
  WriteAnim("walker", R"({"defaultState": "IDLE", "states": [
      {"name": "IDLE", "clip": "idle"}, {"name": "RUN", "clip": "run"}]})");
  try {
    LoadAnimatorController("walker");
    FAIL();
  } catch (const LoadError& error) {
    EXPECT_NE(std::string(error.what()).find("states[1].clip"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("anim/run.json"), std::string::npos) << error.what();
  }
}

TEST_F(ClipFiles, ControllerChecksItsStates) {
  // The states below refer to this clip, so it has to load for the controller's own mistakes to be
  // what fails.
  WriteAnim("idle", R"({"curves": [{"property": "alpha", "keys": [[0, 1]]}]})");
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"states": []})", "at least one state"},
      {R"({"states": [{"name": "A", "clip": "idle"}, {"name": "A", "clip": "idle"}]})", "a second state named \"A\""},
      {R"({"defaultState": "B", "states": [{"name": "A", "clip": "idle"}]})", "no state \"B\""},
      {R"({"states": [{"name": "A", "clip": "idle", "sped": 2}]})", "unknown key \"sped\""},
  };
  for (const auto& c : cases) {
    try {
      ParseAnimatorController(c.text, "c", "anim/c.json");
      // ADD_FAILURE does not return, unlike FAIL, so the remaining cases still run.
      ADD_FAILURE() << c.text;
    } catch (const LoadError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace engine
