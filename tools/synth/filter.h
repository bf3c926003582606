#pragma once
// A state-variable filter giving low-, band- and high-pass from one pair of
// integrators; its cut-off may change every sample for sweeps.

namespace synth {

enum class FilterMode { LowPass, BandPass, HighPass };

class Filter {
 public:
  // resonance 0 … 1: higher rings more at the cut-off.
  Filter(FilterMode mode, double resonance);

  // Filters one sample with the given cut-off in Hz.
  double Process(double input, double cutoff, int sampleRate);

 private:
  FilterMode mode_;
  double damping_;
  double maxTuning_;  // keeps the loop stable however high the cut-off goes
  double low_ = 0.0;
  double band_ = 0.0;
};

}  // namespace synth
