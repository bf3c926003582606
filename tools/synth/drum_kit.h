#pragma once
// Synthesised drums for the music: kick, snare and hi-hat built from tones and noise.
#include <cstdint>

#include "tools/synth/sample_buffer.h"

namespace synth {

enum class Drum { Kick, Snare, HiHat };

class DrumKit {
 public:
  explicit DrumKit(uint32_t seed) : nextSeed_(seed) {}

  // Mixes one hit into the buffer at a time in seconds; velocity 0 … 1.
  void Hit(SampleBuffer& buffer, Drum drum, double start, double velocity);

 private:
  void Kick(SampleBuffer& buffer, double start, double velocity);
  void Snare(SampleBuffer& buffer, double start, double velocity);
  void HiHat(SampleBuffer& buffer, double start, double velocity);

  uint32_t nextSeed_;  // each hit gets its own noise, so repeats do not sound stamped
};

}  // namespace synth
