#pragma once
// One oscillator with a running phase; saw and pulse are band-limited with PolyBLEP
// so high notes do not alias into whistles at the low sample rate.

namespace synth {

enum class Waveform { Sine, Triangle, Saw, Pulse };

class Oscillator {
 public:
  Oscillator(Waveform wave, double pulseWidth = 0.5) : wave_(wave), pulseWidth_(pulseWidth) {}

  // The next sample at this frequency, then advances the phase by one sample.
  double Next(double frequency, int sampleRate);

 private:
  double Shape(double step) const;

  Waveform wave_;
  double pulseWidth_;
  double phase_ = 0.0;  // turns, 0 … 1
};

}  // namespace synth
