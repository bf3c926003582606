#pragma once
// Mono samples in the range -1 … 1 being mixed into one sound. A looping buffer
// wraps what rings past its end back to its start, so the loop joins without a seam.
#include <cstddef>
#include <vector>

namespace synth {

class SampleBuffer {
 public:
  SampleBuffer(int sampleRate, size_t sampleCount, bool loops);

  int sampleRate() const { return sampleRate_; }
  size_t size() const { return samples_.size(); }
  bool loops() const { return loops_; }
  double seconds() const { return static_cast<double>(samples_.size()) / sampleRate_; }
  const std::vector<double>& samples() const { return samples_; }

  // The sample index of a time in seconds (rounded down).
  long IndexAt(double seconds) const { return static_cast<long>(seconds * sampleRate_); }
  // Adds to one sample; past the end a loop wraps and a one-shot drops the value.
  void Add(long index, double value);
  // Scales everything so the loudest sample reaches peak (silence stays silent).
  void Normalize(double peak);

 private:
  int sampleRate_;
  bool loops_;
  std::vector<double> samples_;
};

}  // namespace synth
