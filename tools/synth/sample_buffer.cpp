/*
 * Mixes values into a fixed number of samples that start at zero, then scales the finished sum, so
 * Normalize belongs after the last Add.
 */
#include "tools/synth/sample_buffer.h"

#include <cmath>

namespace synth {

SampleBuffer::SampleBuffer(int sampleRate, size_t sampleCount, bool loops)
    : sampleRate_(sampleRate), loops_(loops), samples_(sampleCount, 0.0) {}

void SampleBuffer::Add(long index, double value) {
  const long count = static_cast<long>(samples_.size());
  if (index < 0 || count == 0) return;
  if (index >= count) {
    if (!loops_) return;
    // An index several lengths past the end still lands inside: 25 in a 10-sample loop becomes 5.
    index %= count;
  }
  samples_[static_cast<size_t>(index)] += value;
}

void SampleBuffer::Normalize(double peak) {
  double loudest = 0.0;
  for (const double sample : samples_) loudest = std::fmax(loudest, std::fabs(sample));
  if (loudest == 0.0) return;
  const double gain = peak / loudest;
  for (double& sample : samples_) sample *= gain;
}

}  // namespace synth
