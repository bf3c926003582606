/*
 * Renders a tone sample by sample: the pitch drives the oscillators, whose output is filtered,
 * shaped by the envelope and added to the buffer.
 */
#include "tools/synth/tone.h"

#include <algorithm>

#include "tools/synth/exact_math.h"
#include "tools/synth/filter.h"

namespace synth {
namespace {

double PitchAt(const Tone& tone, double t) {
  // A gate of 0 avoids the division and starts at endMidi. Gliding from 91 to 84 over 0.01 s
  // passes 87.5 at 0.005 s.
  const double glide = tone.gate > 0.0 ? std::min(t / tone.gate, 1.0) : 1.0;
  const double vibrato = tone.vibratoDepth * Sine(t * tone.vibratoRate);
  return tone.startMidi + (tone.endMidi - tone.startMidi) * glide + vibrato;
}

}  // namespace

void AddTone(SampleBuffer& buffer, const Tone& tone) {
  const int rate = buffer.sampleRate();
  Oscillator main(tone.wave, tone.pulseWidth);
  Oscillator wide(tone.wave, tone.pulseWidth);
  Filter lowPass(FilterMode::LowPass, 0.2);
  const long first = buffer.IndexAt(tone.start);
  const long count = static_cast<long>(tone.envelope.Duration(tone.gate) * rate);
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double pitch = PitchAt(tone, t);
    double value = main.Next(NoteFrequency(pitch), rate);
    // Halving the sum keeps the detuned pair within the range of a single oscillator.
    if (tone.detune != 0.0) value = 0.5 * (value + wide.Next(NoteFrequency(pitch + tone.detune), rate));
    if (tone.cutoff > 0.0) value = lowPass.Process(value, tone.cutoff, rate);
    buffer.Add(first + i, value * tone.gain * tone.envelope.Level(t, tone.gate));
  }
}

}  // namespace synth
