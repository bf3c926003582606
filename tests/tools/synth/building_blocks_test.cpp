/*
 * Checks the parts that sounds are built from, bottom up: the sine and power functions against the
 * standard library, note tuning, the sample buffer and the sequencer. The sequencer reads a text
 * pattern and plays its notes into a buffer, whose samples the test then inspects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/synth/exact_math.h"
#include "tools/synth/sample_buffer.h"
#include "tools/synth/sequencer.h"

namespace synth {
namespace {

TEST(SynthMath, SineAndPowersOfTwoAgreeWithTheLibraryAcrossTheirRange) {
  // Sine takes turns, not radians, so one full wave spans 1.0. Negative angles are covered too.
  for (double turns = -3.0; turns <= 3.0; turns += 0.0137)
    EXPECT_NEAR(Sine(turns), std::sin(2.0 * std::numbers::pi * turns), 1e-7) << turns;
  // The ratio is compared because the values run from 2^-12 to 2^12, where one absolute tolerance
  // would not suit both ends.
  for (double x = -12.0; x <= 12.0; x += 0.031) EXPECT_NEAR(Exp2(x) / std::exp2(x), 1.0, 1e-12) << x;
}

TEST(SynthMath, NotesAreTunedToConcertPitch) {
  // Twelve steps double the frequency, so 81 is 880; one step from 69 gives 440 × 2^(1/12) =
  // 466.1638.
  const struct {
    double midi;
    double hertz;
  } kCases[] = {{69, 440.0}, {81, 880.0}, {57, 220.0}, {60, 261.6256}, {70, 466.1638}};
  for (const auto& c : kCases) EXPECT_NEAR(NoteFrequency(c.midi), c.hertz, 1e-3) << c.midi;
}

TEST(SynthBuffer, WhatRingsPastTheEndWrapsInALoopAndIsDroppedInAOneShot) {
  SampleBuffer loop(100, 10, true);
  SampleBuffer once(100, 10, false);
  // Sample 12 of a 10-sample loop lands on 12 - 10 = 2. Sample -1 is dropped by both buffers: had
  // it wrapped, sample 9 would not stay at 0.5.
  for (SampleBuffer* buffer : {&loop, &once}) {
    buffer->Add(9, 0.5);
    buffer->Add(12, 0.25);
    buffer->Add(-1, 1.0);
  }
  EXPECT_EQ(loop.samples()[9], 0.5);
  EXPECT_EQ(loop.samples()[2], 0.25);
  EXPECT_EQ(once.samples()[9], 0.5);
  EXPECT_EQ(once.samples()[2], 0.0);
  EXPECT_EQ(loop.samples()[0] + once.samples()[0], 0.0);
}

TEST(SynthBuffer, NormaliseScalesTheLoudestSampleToThePeakAndLeavesSilenceAlone) {
  SampleBuffer buffer(100, 3, false);
  buffer.Add(0, 0.2);
  buffer.Add(1, -0.4);
  // The loudest sample is found by magnitude, so -0.4 sets a gain of 2 and keeps its sign.
  buffer.Normalize(0.8);
  EXPECT_DOUBLE_EQ(buffer.samples()[0], 0.4);
  EXPECT_DOUBLE_EQ(buffer.samples()[1], -0.8);
  SampleBuffer silent(100, 3, false);
  // Silence has no peak to divide by, so it must stay zero and not turn into NaN.
  silent.Normalize(0.8);
  EXPECT_EQ(silent.samples()[0], 0.0);
}

TEST(SynthSequencer, PatternsSoundOnlyWhereTheyHaveNotes) {
  Sequencer song(1000, 100, 4);  // four steps of 0.1 s
  const Tone click{.envelope = {.attack = 0.001, .decay = 0.0, .sustain = 1.0, .release = 0.0}};
  // The note stands in the second step, which begins at sample 100.
  song.Play(click, ". A4 . .", 0.5);
  const auto& samples = song.buffer().samples();
  auto loudness = [&](size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += std::fabs(samples[i]);
    return sum;
  };
  EXPECT_EQ(loudness(0, 100), 0.0);
  EXPECT_GT(loudness(100, 150), 1.0);
  EXPECT_EQ(loudness(160, 400), 0.0);
}

TEST(SynthSequencer, AMistypedNoteIsReportedNotPlayed) {
  // Covers an unknown letter, a missing octave, an octave with too many digits and a sign after
  // the octave.
  Sequencer song(1000, 100, 4);
  for (const char* pattern : {"H4", "C", "C#", "C44", "C4+", "x"})
    EXPECT_THROW(song.Play(Tone{}, pattern), std::invalid_argument) << pattern;
}

}  // namespace
}  // namespace synth
