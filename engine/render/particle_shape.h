#pragma once
// Where a new particle starts and which way it flies, in the emitter's own space.
// A cone opens along the emitter's up axis (+y) from a disc of the given radius;
// a sphere sends particles outward from points inside it.
#include <glm/vec3.hpp>

#include "engine/data/field_codec.h"
#include "engine/render/seeded_random.h"

namespace engine {

enum class ParticleShape { Cone, Sphere };

template <>
struct EnumNames<ParticleShape> {
  static constexpr std::array<const char*, 2> names{"Cone", "Sphere"};
};

struct ParticleStart {
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 1.0f, 0.0f};  // unit length
};

// A random start within the shape; angle (cone only) in degrees.
ParticleStart SampleParticleShape(ParticleShape shape, float angleDegrees, float radius, SeededRandom& random);

}  // namespace engine
