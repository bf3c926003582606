#include "engine/render/particle_shape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>

namespace engine {
namespace {

// A point spread evenly over the unit disc in the xz plane.
glm::vec3 PointInDisc(SeededRandom& random) {
  const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  const float distance = std::sqrt(random.Next01());
  return {std::cos(angle) * distance, 0.0f, std::sin(angle) * distance};
}

// A direction spread evenly over all of space.
glm::vec3 UnitDirection(SeededRandom& random) {
  const float y = random.Range(-1.0f, 1.0f);
  const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  const float across = std::sqrt(std::max(0.0f, 1.0f - y * y));
  return {std::cos(angle) * across, y, std::sin(angle) * across};
}

}  // namespace

ParticleStart SampleParticleShape(ParticleShape shape, float angleDegrees, float radius, SeededRandom& random) {
  if (shape == ParticleShape::Sphere) {
    const glm::vec3 direction = UnitDirection(random);
    return {direction * (radius * std::cbrt(random.Next01())), direction};
  }
  // Particles further out on the disc lean further out, up to the cone's angle at the rim.
  const glm::vec3 disc = PointInDisc(random);
  const float spread = std::tan(glm::radians(std::clamp(angleDegrees, 0.0f, 89.0f)));
  return {disc * radius, glm::normalize(glm::vec3(disc.x * spread, 1.0f, disc.z * spread))};
}

}  // namespace engine
