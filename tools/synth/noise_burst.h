#pragma once
// An unpitched layer of a sound: seeded noise through a filter whose cut-off sweeps
// over the gate, with an envelope; splashes, hisses, clicks and drums.
#include <cstdint>

#include "tools/synth/envelope.h"
#include "tools/synth/filter.h"
#include "tools/synth/sample_buffer.h"

namespace synth {

struct NoiseBurst {
  uint32_t seed = 1;
  double start = 0.0;  // seconds into the buffer
  double gate = 0.1;   // seconds the burst is held
  Envelope envelope;
  double gain = 1.0;
  FilterMode mode = FilterMode::LowPass;
  double startCutoff = 4000.0;  // Hz, swept linearly ...
  double endCutoff = 4000.0;    // ... to here over the gate
  double resonance = 0.3;
};

// Mixes the burst into the buffer.
void AddNoise(SampleBuffer& buffer, const NoiseBurst& burst);

}  // namespace synth
