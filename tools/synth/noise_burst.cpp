/*
 * Runs seeded noise through a fresh filter sample by sample, shapes it with the envelope and adds
 * it to the buffer.
 */
#include "tools/synth/noise_burst.h"

#include <algorithm>

#include "tools/synth/noise.h"

namespace synth {

void AddNoise(SampleBuffer& buffer, const NoiseBurst& burst) {
  const int rate = buffer.sampleRate();
  Noise noise(burst.seed);
  Filter filter(burst.mode, burst.resonance);
  const long first = buffer.IndexAt(burst.start);
  // Covers gate plus release, cut to whole samples: 0.045 s at 22050 Hz is 992.
  const long count = static_cast<long>(burst.envelope.Duration(burst.gate) * rate);
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    // Reaches 1 at the end of the gate and stays there for the release; a zero gate skips the
    // division and uses endCutoff throughout.
    const double sweep = burst.gate > 0.0 ? std::min(t / burst.gate, 1.0) : 1.0;
    const double cutoff = burst.startCutoff + (burst.endCutoff - burst.startCutoff) * sweep;
    const double value = filter.Process(noise.Next(), cutoff, rate);
    buffer.Add(first + i, value * burst.gain * burst.envelope.Level(t, burst.gate));
  }
}

}  // namespace synth
