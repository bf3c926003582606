/*
 * Produces one waveform sample per call from a phase counted in turns, rounding off the jumps of
 * saw and pulse.
 */
#include "tools/synth/oscillator.h"

#include <cmath>

#include "tools/synth/exact_math.h"

namespace synth {
namespace {

// Smooths the jump of a waveform that passes phase 0 within one step.
double PolyBlep(double t, double step) {
  // Just after the jump the correction runs from -1 up to 0, and just before it from 0 up to 1. A
  // step of 0 enters neither branch, so nothing is divided by it.
  if (t < step) {
    t /= step;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - step) {
    t = (t - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

// The sample is taken before the phase moves, so the first one is at phase 0. Dropping whole turns
// keeps the phase below 1 over long notes.
double Oscillator::Next(double frequency, int sampleRate) {
  const double step = frequency / sampleRate;
  const double value = Shape(step);
  phase_ += step;
  phase_ -= std::floor(phase_);
  return value;
}

double Oscillator::Shape(double step) const {
  switch (wave_) {
    case Waveform::Sine:
      return Sine(phase_);
    case Waveform::Triangle:
      // Has corners but no jumps, so it needs no correction.
      return 4.0 * std::fabs(phase_ - 0.5) - 1.0;
    case Waveform::Saw:
      // At phase 0 the plain saw gives -1 and the correction -1, so the result is 0, the middle of
      // the jump.
      return 2.0 * phase_ - 1.0 - PolyBlep(phase_, step);
    case Waveform::Pulse: {
      const double naive = phase_ < pulseWidth_ ? 1.0 : -1.0;
      // Shifts the phase so that the falling edge at pulseWidth_ lands on 0, where PolyBlep
      // expects a jump; the sign is reversed because this edge goes down.
      const double fall = phase_ + 1.0 - pulseWidth_;
      return naive + PolyBlep(phase_, step) - PolyBlep(fall - std::floor(fall), step);
    }
  }
  return 0.0;
}

}  // namespace synth
