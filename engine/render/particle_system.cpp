/*
 * Runs the emission of a particle system and the life of its particles. Update hands the frame
 * time to Advance, which first ages and removes the particles already out, then walks the time
 * through one or more emission cycles. EmitBetween turns each stretch into a whole number of
 * particles, and Spawn adds them up to maxParticles. Play and Stop only set the state that the
 * next Advance reads. While FrameDrawing is off, new particles keep zero position and velocity,
 * yet ages and random draws run the same.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/enabled_components.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/material_codec.h"

namespace engine {
namespace {

constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};
constexpr float kShortestCycle = 0.01f;  // keeps a zero duration from looping for ever

uint64_t NextAutomaticSeed() {
  static uint64_t counter = 0;
  return ++counter;
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

ParticleSystem::ParticleSystem() : random_(NextAutomaticSeed()) {}

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
  f.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("worldSpace", &ParticleSystem::worldSpace)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("material", &ParticleSystem::material)
      .Field("randomSeed", &ParticleSystem::randomSeed);
}

// ---------------------------------------------------------------- life

void ParticleSystem::OnEnable() {
  EnabledComponents<ParticleSystem>::Add(*this);
  // Children are left out: each one starts by its own playOnAwake.
  if (playOnAwake) Play(false);
}

void ParticleSystem::Update() { Advance(world().time().deltaTime); }

void ParticleSystem::OnDisable() {
  EnabledComponents<ParticleSystem>::Remove(*this);
  emitting_ = false;
  particles_.clear();
}

// ---------------------------------------------------------------- operations

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
  fn(*this);
  if (!withChildren) return;
  for (ParticleSystem* child : object().GetComponentsInChildren<ParticleSystem>()) {
    // The search may return this system too; the check keeps fn from running on it twice.
    if (child != this) fn(*child);
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
    if (system.emitting_) return;
    system.emitting_ = true;
    // A restart resets the cycle and the owed fraction but not random_, so a replay goes on in the
    // random sequence instead of repeating it.
    system.cycleTime_ = 0.0f;
    system.emissionDebt_ = 0.0f;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return worldSpace ? particle.position : transform().TransformPoint(particle.position);
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
  if (!colorOverLifetime) return particle.color;
  // With the default endColor, white at alpha 0, a particle at age 0.5 of lifetime 2 keeps 0.75 of
  // its alpha. The minimum lifetime set in Spawn keeps the divisor above zero.
  return Multiply(particle.color, Lerp(Color::White(), endColor, std::min(1.0f, particle.age / particle.lifetime)));
}

// ---------------------------------------------------------------- simulation

void ParticleSystem::Advance(float dt) {
  // Comes before emission so that particles spawned in this step start at age 0 and unmoved.
  MoveParticles(dt);
  const float cycle = std::max(duration, kShortestCycle);
  float remaining = dt;
  // One step can cross the end of a cycle: with duration 1, cycleTime_ 0.9 and dt 0.3, a looping
  // system emits for 0.9 to 1, wraps, then emits for 0 to 0.2.
  while (emitting_) {
    const float untilEnd = cycle - cycleTime_;
    if (remaining < untilEnd) {
      EmitBetween(cycleTime_, cycleTime_ + remaining);
      cycleTime_ += remaining;
      return;
    }
    EmitBetween(cycleTime_, cycle);
    remaining -= untilEnd;
    cycleTime_ = 0.0f;
    if (!looping) {
      emitting_ = false;
      // Leaves time() at the end of the cycle instead of back at 0.
      cycleTime_ = cycle;
    }
  }
}

// Ages the particles and lets the dead go; where they fly only the drawing reads.
void ParticleSystem::MoveParticles(float dt) {
  if (FrameDrawing::on()) Fly(dt);
  for (Particle& particle : particles_) particle.age += dt;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Fly(float dt) {
  const glm::vec3 gravity = (worldSpace ? kGravity : transform().InverseTransformDirection(kGravity)) * gravityModifier;
  for (Particle& particle : particles_) {
    // Velocity changes first and the position uses the new one: from rest, a gravityModifier of 1
    // over 0.1 s gives a speed of 0.981 and a drop of 0.0981.
    particle.velocity += gravity * dt;
    particle.position += particle.velocity * dt;
  }
}

void ParticleSystem::EmitBetween(float from, float to) {
  // At rate 10, steps of 0.016 s add 0.16 each; the seventh reaches 1.12, so one particle is due
  // and 0.12 carries over.
  emissionDebt_ += std::max(0.0f, rateOverTime) * (to - from);
  const float due = std::floor(emissionDebt_);
  emissionDebt_ -= due;
  int count = static_cast<int>(due);
  for (const ParticleBurst& burst : bursts) {
    // The range includes from but not to, so a burst on the seam of two steps fires once, and one
    // at or past the cycle's length does not fire.
    if (burst.time >= from && burst.time < to) count += burst.count;
  }
  Emit(count);
}

void ParticleSystem::Spawn() {
  // A full system drops the particle before any random number is drawn for it.
  if (particles_.size() >= static_cast<size_t>(std::max(0, maxParticles))) return;
  // appliedSeed_ starts at 0, so a system left at randomSeed 0 keeps the seed from its
  // constructor; going back to 0 later takes a new automatic one.
  if (randomSeed != appliedSeed_) {
    random_ = SeededRandom(static_cast<uint64_t>(randomSeed != 0 ? randomSeed : NextAutomaticSeed()));
    appliedSeed_ = randomSeed;
  }
  // The random numbers are taken whether frames are drawn or not: lives follow the same sequence.
  const ParticleStart start = SampleParticleShape(shape, shapeAngle, shapeRadius, random_);
  Particle particle;
  particle.lifetime = std::max(startLifetime.At(random_.Next01()), 1e-3f);
  particle.size = startSize.At(random_.Next01());
  particle.color = startColor;
  const glm::vec3 velocity = start.direction * startSpeed.At(random_.Next01());
  if (FrameDrawing::on()) Place(particle, start.position, velocity);
  particles_.push_back(particle);
}

void ParticleSystem::Place(Particle& particle, const glm::vec3& position, const glm::vec3& velocity) const {
  particle.position = worldSpace ? transform().TransformPoint(position) : position;
  particle.velocity = worldSpace ? transform().TransformDirection(velocity) : velocity;
}

}  // namespace engine
