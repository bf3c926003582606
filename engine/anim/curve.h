#pragma once
// A float that changes over time, given by keys: held, linear or smooth between them.
#include <cstddef>
#include <vector>

namespace engine {

// How a curve moves from one key to the next.
enum class Interpolation {
  Step,    // holds each key's value until the next key
  Linear,  // straight line between keys
  Smooth,  // cubic Hermite through the keys' out and in slopes
};

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inSlope = 0.0f;   // value per second arriving at this key (smooth curves)
  float outSlope = 0.0f;  // value per second leaving this key (smooth curves)
};

// Slopes given to smooth keys that state none of their own.
enum class TangentMode {
  Flat,  // every key eases in and out (slope 0)
  Auto,  // slope of the neighbours, flat at the ends and at peaks, so the curve never overshoots
};

class Curve {
 public:
  Curve() = default;
  // Keys must be in strictly increasing time order (the clip reader checks it).
  Curve(std::vector<Keyframe> keys, Interpolation interpolation);

  // Fills in the slopes of smooth keys; explicit marks which keys keep the slopes they were given.
  void ComputeTangents(TangentMode mode, const std::vector<bool>& explicitSlopes);

  // The value at a time; before the first key the first value, after the last the last.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  Interpolation interpolation() const { return interpolation_; }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  float AutoSlope(size_t index) const;

  std::vector<Keyframe> keys_;
  Interpolation interpolation_ = Interpolation::Linear;
};

}  // namespace engine
