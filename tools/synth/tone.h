#pragma once
// A pitched layer of a sound: one oscillator (or a detuned pair) with a pitch glide,
// vibrato, an optional low-pass and an envelope, mixed into a buffer.
#include "tools/synth/envelope.h"
#include "tools/synth/oscillator.h"
#include "tools/synth/sample_buffer.h"

namespace synth {

struct Tone {
  Waveform wave = Waveform::Sine;
  double pulseWidth = 0.5;
  double startMidi = 69.0;  // the pitch glides in semitones from here ...
  double endMidi = 69.0;    // ... to here over the gate, then holds
  double start = 0.0;       // seconds into the buffer
  double gate = 0.1;        // seconds the note is held
  Envelope envelope;
  double gain = 1.0;
  double cutoff = 0.0;        // low-pass in Hz; 0 leaves the tone unfiltered
  double vibratoDepth = 0.0;  // semitones
  double vibratoRate = 5.0;   // Hz
  double detune = 0.0;        // semitones of a second oscillator for a wider sound; 0 = none
};

// Mixes the tone into the buffer.
void AddTone(SampleBuffer& buffer, const Tone& tone);

}  // namespace synth
