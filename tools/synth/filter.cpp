#include "tools/synth/filter.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/exact_math.h"

namespace synth {

// The two integrators stay stable while tuning² + 2·tuning·damping < 4; a margin below
// that bound keeps long resonant notes from growing.
Filter::Filter(FilterMode mode, double resonance)
    : mode_(mode),
      damping_(2.0 - 1.9 * resonance),
      maxTuning_(0.9 * (std::sqrt(damping_ * damping_ + 4.0) - damping_)) {}

double Filter::Process(double input, double cutoff, int sampleRate) {
  const double tuning = std::min(2.0 * Sine(0.5 * std::min(cutoff / sampleRate, 0.5)), maxTuning_);
  low_ += tuning * band_;
  const double high = input - low_ - damping_ * band_;
  band_ += tuning * high;
  switch (mode_) {
    case FilterMode::LowPass:
      return low_;
    case FilterMode::BandPass:
      return band_;
    case FilterMode::HighPass:
      return high;
  }
  return low_;
}

}  // namespace synth
