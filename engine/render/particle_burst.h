#pragma once
// A number of particles emitted at once at a time of each cycle of a particle system.
#include "engine/data/field_codec.h"

namespace engine {

struct ParticleBurst {
  float time = 0.0f;  // seconds after the cycle starts, within its duration
  int count = 10;
};

// In scene files {"time": 0.0, "count": 10}.
template <>
struct FieldCodec<ParticleBurst> : PlainCodec<ParticleBurst> {
  static ParticleBurst Parse(const Json& j, const LoadLocation& where);
};

}  // namespace engine
