#pragma once
// A tiny step sequencer for the music loops. Parts are written as text, one token
// per step: a note ("C5", "F#4", "Bb3"), a chord ("C4+E4+G4"), "-" to hold the
// previous note a step longer, "." for a rest, and for drums "x" (hit) or "o" (soft
// hit). "|" marks bars for the reader and is skipped. A part shorter than the loop
// repeats. The loop's length is a whole number of steps, so it joins seamlessly.
#include <string_view>
#include <vector>

#include "tools/synth/drum_kit.h"
#include "tools/synth/sample_buffer.h"
#include "tools/synth/tone.h"

namespace synth {

class Sequencer {
 public:
  Sequencer(int sampleRate, long samplesPerStep, int stepCount);

  // Plays a melodic part with an instrument (its pitch, start and gate are set per
  // note); legato is the share of each note's steps that it is held.
  void Play(const Tone& instrument, std::string_view pattern, double legato = 0.85);
  // Plays a drum part.
  void Drums(Drum drum, std::string_view pattern, double gain);
  // The mixed loop.
  const SampleBuffer& buffer() const { return buffer_; }
  SampleBuffer& buffer() { return buffer_; }

 private:
  struct Note {
    int step = 0;
    int length = 1;
    std::vector<int> midis;
  };
  std::vector<std::string_view> StepsOf(std::string_view pattern) const;
  std::vector<Note> NotesOf(std::string_view pattern) const;
  double StepSeconds() const;

  long samplesPerStep_;
  int stepCount_;
  SampleBuffer buffer_;
  DrumKit drums_;
};

}  // namespace synth
