/*
 * Gives the value of a keyed curve at a time and works out slopes for smooth keys that have none.
 * ComputeTangents has to run before a smooth curve is evaluated, or such keys keep the slopes they
 * were built with. Everything here relies on strictly increasing key times.
 */
#include "engine/anim/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Keyframe> keys, Interpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {}

void Curve::ComputeTangents(TangentMode mode, const std::vector<bool>& explicitSlopes) {
  for (size_t i = 0; i < keys_.size(); ++i) {
    // A list shorter than the keys leaves the remaining ones to be computed.
    if (i < explicitSlopes.size() && explicitSlopes[i]) continue;
    const float slope = mode == TangentMode::Auto ? AutoSlope(i) : 0.0f;
    keys_[i].inSlope = slope;
    keys_[i].outSlope = slope;
  }
}

float Curve::AutoSlope(size_t index) const {
  if (index == 0 || index + 1 >= keys_.size()) return 0.0f;
  const Keyframe& before = keys_[index - 1];
  const Keyframe& key = keys_[index];
  const Keyframe& after = keys_[index + 1];
  // A key that is a peak or a trough stays flat: the curve does not swing past it.
  const bool extremum = (key.value - before.value) * (after.value - key.value) <= 0.0f;
  // The product is also 0 when a neighbour has the same value, so plateaus stay flat too.
  if (extremum) return 0.0f;
  // For keys (0, 0), (1, 1) and (3, 4) the middle slope is 4 / 3.
  return (after.value - before.value) / (after.time - before.time);
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  // Past these returns time lies strictly between the first and last keys, so the search below
  // finds a key that has one before it.
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after time; the segment runs from the key before it.
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  switch (interpolation_) {
    case Interpolation::Step:
      return a.value;
    case Interpolation::Linear:
      return a.value + (b.value - a.value) * s;
    case Interpolation::Smooth: {
      const float s2 = s * s;
      const float s3 = s2 * s;
      const float h00 = 2 * s3 - 3 * s2 + 1;
      const float h10 = s3 - 2 * s2 + s;
      const float h01 = -2 * s3 + 3 * s2;
      const float h11 = s3 - s2;
      // Slopes are per second while s runs from 0 to 1, so they are scaled by span. From 0 to 10
      // with flat slopes, s = 0.25 gives about 1.56 and s = 0.5 gives 5.
      return h00 * a.value + h10 * span * a.outSlope + h01 * b.value + h11 * span * b.inSlope;
    }
  }
  return a.value;
}

}  // namespace engine
