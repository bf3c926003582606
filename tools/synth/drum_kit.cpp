/*
 * Builds each drum from short layers mixed into the caller's buffer at the same start time: a
 * pitched Tone, a filtered NoiseBurst, or both. Hit picks the drum and then moves the shared seed
 * on, so the noise of a hit depends on how many hits came before it.
 */
#include "tools/synth/drum_kit.h"

#include "tools/synth/noise_burst.h"
#include "tools/synth/tone.h"

namespace synth {

// The seed moves on after the drum is mixed, by a linear congruential step whose uint32_t overflow
// wraps by definition. Adding or removing a hit therefore changes the noise of all hits after it,
// while the same sequence of calls repeats exactly.
void DrumKit::Hit(SampleBuffer& buffer, Drum drum, double start, double velocity) {
  switch (drum) {
    case Drum::Kick:
      Kick(buffer, start, velocity);
      break;
    case Drum::Snare:
      Snare(buffer, start, velocity);
      break;
    case Drum::HiHat:
      HiHat(buffer, start, velocity);
      break;
  }
  nextSeed_ = nextSeed_ * 1664525u + 1013904223u;
}

// The pitch drops from note 50, about 147 Hz, to note 30, about 46 Hz. The gate cuts the decay
// short: at 0.07 s the level is (1 - 0.069 / 0.2)², about 0.43, and the release fades from there.
// The click adds 8 ms of high-passed noise for the attack.
void DrumKit::Kick(SampleBuffer& buffer, double start, double velocity) {
  Tone body{.startMidi = 50.0,
            .endMidi = 30.0,
            .start = start,
            .gate = 0.07,
            .envelope = {.attack = 0.001, .decay = 0.2, .release = 0.14},
            .gain = velocity};
  AddTone(buffer, body);
  NoiseBurst click{.seed = nextSeed_,
                   .start = start,
                   .gate = 0.004,
                   .envelope = {.attack = 0.0005, .decay = 0.008, .release = 0.004},
                   .gain = 0.3 * velocity,
                   .mode = FilterMode::HighPass,
                   .startCutoff = 2000.0,
                   .endCutoff = 2000.0};
  AddNoise(buffer, click);
}

// The triangle body is over after 0.1 s, while the louder rattle lasts 0.15 s. Its cut-off reaches
// 2200 Hz when the 0.02 s gate ends and stays there through the release.
void DrumKit::Snare(SampleBuffer& buffer, double start, double velocity) {
  Tone body{.wave = Waveform::Triangle,
            .startMidi = 57.0,
            .endMidi = 50.0,
            .start = start,
            .gate = 0.04,
            .envelope = {.attack = 0.001, .decay = 0.08, .release = 0.06},
            .gain = 0.5 * velocity};
  AddTone(buffer, body);
  NoiseBurst rattle{.seed = nextSeed_,
                    .start = start,
                    .gate = 0.02,
                    .envelope = {.attack = 0.001, .decay = 0.16, .release = 0.13},
                    .gain = 0.9 * velocity,
                    .mode = FilterMode::BandPass,
                    .startCutoff = 3200.0,
                    .endCutoff = 2200.0,
                    .resonance = 0.1};
  AddNoise(buffer, rattle);
}

// Noise only, 45 ms in all, most of it release. Equal cut-offs mean no sweep.
void DrumKit::HiHat(SampleBuffer& buffer, double start, double velocity) {
  NoiseBurst tick{.seed = nextSeed_,
                  .start = start,
                  .gate = 0.005,
                  .envelope = {.attack = 0.001, .decay = 0.045, .release = 0.04},
                  .gain = 0.6 * velocity,
                  .mode = FilterMode::HighPass,
                  .startCutoff = 3400.0,
                  .endCutoff = 3400.0};
  AddNoise(buffer, tick);
}

}  // namespace synth
