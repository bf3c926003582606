#pragma once
// A value picked anew for each particle between two bounds; equal bounds give a constant.
#include "engine/data/field_codec.h"

namespace engine {

struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;

  // The value at t in 0..1 between the bounds.
  float At(float t) const { return min + (max - min) * t; }
};

// In scene files a number (constant) or [min, max].
template <>
struct FieldCodec<FloatRange> : PlainCodec<FloatRange> {
  static FloatRange Parse(const Json& j, const LoadLocation& where);
};

}  // namespace engine
