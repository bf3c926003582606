#pragma once
// Particles simulated on the CPU: emitted over time and in bursts from a cone or
// a sphere, moved by their speed and gravity, faded over their life, and drawn as
// camera-facing quads. Child particle systems play and stop with their parent. In a run
// that draws nothing (FrameDrawing) particles live and die alike but are neither placed nor moved.
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/data/component_registry.h"
#include "engine/render/float_range.h"
#include "engine/render/material.h"
#include "engine/render/particle_burst.h"
#include "engine/render/particle_shape.h"
#include "engine/render/seeded_random.h"

namespace engine {

struct Particle {
  glm::vec3 position{0.0f};  // world space, or the emitter's space when not worldSpace; zero when not drawn
  glm::vec3 velocity{0.0f};  // zero when not drawn
  Color color;
  float size = 1.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

class ParticleSystem : public Component {
 public:
  // Main settings.
  float duration = 1.0f;  // length of one emission cycle, seconds
  bool looping = true;
  bool playOnAwake = true;  // starts playing whenever it becomes enabled
  FloatRange startLifetime{1.0f, 1.0f};
  FloatRange startSpeed{2.0f, 2.0f};
  FloatRange startSize{0.2f, 0.2f};
  Color startColor = Color::White();
  float gravityModifier = 0.0f;  // 1 falls like a thrown stone
  bool worldSpace = true;        // particles stay where they were emitted when the emitter moves
  int maxParticles = 1000;
  // Emission.
  float rateOverTime = 10.0f;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  // Shape.
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25.0f;
  float shapeRadius = 0.1f;
  // Colour over lifetime: the start colour is multiplied by a blend from white to endColor.
  bool colorOverLifetime = false;
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  // Texture and tint of the quads; without one they are round dots.
  std::shared_ptr<Material> material;
  int randomSeed = 0;  // 0: every system draws its own sequence; takes effect whenever it changes

  ParticleSystem();
  static void Describe(Fields<ParticleSystem>& f);

  // Starts emitting from the start of a cycle, unless already emitting.
  void Play(bool withChildren = true);
  // Stops emitting; particles already out live on until their lifetime ends.
  void Stop(bool withChildren = true);
  // Removes every live particle; emission goes on if it was on.
  void Clear(bool withChildren = true);
  // Emits count particles at once, playing or not.
  void Emit(int count);

  // True while emitting or while particles are alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // Where a live particle is in the world, and its colour at its age.
  glm::vec3 WorldPosition(const Particle& particle) const;
  Color CurrentColor(const Particle& particle) const;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  template <class Fn>
  void ForSelfAndChildren(bool withChildren, Fn&& fn);
  void Advance(float dt);
  void MoveParticles(float dt);
  void Fly(float dt);
  void EmitBetween(float from, float to);
  void Spawn();
  void Place(Particle& particle, const glm::vec3& position, const glm::vec3& velocity) const;

  std::vector<Particle> particles_;
  SeededRandom random_;
  int appliedSeed_ = 0;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float emissionDebt_ = 0.0f;  // fraction of a particle owed by the rate so far
};

}  // namespace engine
