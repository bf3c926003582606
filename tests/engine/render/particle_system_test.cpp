/*
 * Steps particle systems through a world in fixed frames and checks particle counts, play state,
 * motion and colour. The fixture activates each system only after setting its fields; a test then
 * adjusts it, calls Play, Stop, Clear or Emit, and runs whole frames before reading the particles.
 * Tests that look at placement or movement turn frame drawing on first, because an undrawn run
 * keeps only the particles' lives.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/frame_drawing.h"

namespace engine {
namespace {

// Frames of a quarter second: exact in binary, so emission counts come out whole.
constexpr float kDt = 0.25f;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // A system that stays put until played, with long-lived particles unless a test says otherwise.
  ParticleSystem& AddSystem(Object* parent = nullptr) {
    // Set up while inactive, as the scene loader does: fields first, then Awake and OnEnable.
    Object& object = world_.CreateObject("effect", parent);
    object.SetActive(false);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    // A system plays on awake unless told otherwise, as PlayOnAwakeStartsWhenEnabled shows. This
    // must be cleared before the object is activated, or the system would already be running when
    // the test gets it.
    system.playOnAwake = false;
    system.rateOverTime = 0.0f;
    // Longer than any run in these tests, so unless a test shortens it the count equals the number
    // emitted.
    system.startLifetime = {100.0f, 100.0f};
    system.randomSeed = 7;
    object.SetActive(true);
    return system;
  }
  // The particle counts and lifetimes, frame by frame, of a system with varied lives.
  struct Lives {
    std::vector<size_t> counts;
    std::vector<bool> playing;
    bool operator==(const Lives&) const = default;
  };
  // Emission lasts 1 second at 12 per second, which is 3 particles a frame and 12 in all. The 12
  // frames cover 3 seconds, enough for a particle born at the end with the longest life of 2
  // seconds to die.
  Lives RunVariedLives(ParticleSystem& system) {
    system.looping = false;
    system.duration = 1.0f;
    system.rateOverTime = 12.0f;
    system.startLifetime = {0.25f, 2.0f};
    system.startSpeed = {1.0f, 3.0f};
    system.gravityModifier = 1.0f;
    system.Play();
    Lives lives;
    for (int frame = 0; frame < 12; ++frame) {
      world_.RunFrame(kDt);
      lives.counts.push_back(system.particles().size());
      lives.playing.push_back(system.isPlaying());
    }
    return lives;
  }
  void Run(float seconds) {
    // The step is exact in binary, so t gathers no rounding error and Run(0.5f) is two frames. A
    // length between two frames is rounded up: 0.3 would also run two.
    for (float t = 0.0f; t < seconds; t += kDt) world_.RunFrame(kDt);
  }

  World world_;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateWhilePlaying) {
  ParticleSystem& system = AddSystem();
  // 8 per second is 2 a frame: 8 after four frames and 12 after two more. The duration of 10 keeps
  // the run inside the first cycle.
  system.rateOverTime = 8.0f;
  system.duration = 10.0f;
  Run(1.0f);
  EXPECT_EQ(system.particles().size(), 0u) << "not played yet";
  system.Play();
  Run(1.0f);
  EXPECT_EQ(system.particles().size(), 8u);
  Run(0.5f);
  EXPECT_EQ(system.particles().size(), 12u);
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndAgainWhenLooping) {
  const struct {
    bool looping;
    size_t afterOneCycle, afterThreeCycles;
  } cases[] = {{true, 5 + 3, 3 * (5 + 3)}, {false, 5 + 3, 5 + 3}};
  for (const auto& c : cases) {
    ParticleSystem& system = AddSystem();
    system.duration = 1.0f;
    system.looping = c.looping;
    // The run of 1 second ends exactly where the next cycle begins. The count must be 8 there and
    // not 13, so the burst at time 0 of the second cycle may not fire early.
    system.bursts = {{0.0f, 5}, {0.5f, 3}};
    system.Play();
    Run(1.0f);
    EXPECT_EQ(system.particles().size(), c.afterOneCycle) << "looping " << c.looping;
    Run(2.0f);
    EXPECT_EQ(system.particles().size(), c.afterThreeCycles) << "looping " << c.looping;
    world_.DestroyNow(system.object());
  }
}

TEST_F(ParticleSystemTest, ANonLoopingSystemPlaysUntilItsLastParticleDies) {
  ParticleSystem& system = AddSystem();
  system.looping = false;
  system.duration = 1.0f;
  system.rateOverTime = 4.0f;
  system.startLifetime = {1.0f, 1.0f};
  system.Play();
  // One particle is born in each of the four frames. Emission ends with the duration, but
  // isPlaying stays true while particles live; the last one dies at the end of the next second.
  Run(1.0f);
  EXPECT_FALSE(system.isEmitting());
  EXPECT_TRUE(system.isPlaying()) << "particles are still alive";
  EXPECT_EQ(system.particles().size(), 4u);
  Run(1.0f);
  EXPECT_TRUE(system.particles().empty());
  EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmissionButLetsParticlesLiveOut) {
  ParticleSystem& system = AddSystem();
  system.rateOverTime = 4.0f;
  system.startLifetime = {0.5f, 0.5f};
  system.Play();
  Run(0.5f);
  ASSERT_EQ(system.particles().size(), 2u);
  system.Stop();
  EXPECT_FALSE(system.isEmitting());
  EXPECT_TRUE(system.isPlaying());
  // The two particles were born one frame apart. In the third frame the first has lived its 0.5
  // seconds and goes, while the second has one frame left.
  Run(0.25f);
  EXPECT_EQ(system.particles().size(), 1u) << "no new ones, the older one gone";
  Run(0.5f);
  EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, ClearRemovesParticlesAndKeepsEmitting) {
  ParticleSystem& system = AddSystem();
  system.rateOverTime = 4.0f;
  system.Play();
  Run(1.0f);
  system.Clear();
  EXPECT_TRUE(system.particles().empty());
  EXPECT_TRUE(system.isPlaying());
  Run(0.5f);
  EXPECT_EQ(system.particles().size(), 2u);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenEnabled) {
  // Built by hand because AddSystem switches playOnAwake off, and the default is what is tested
  // here.
  Object& object = world_.CreateObject("effect");
  object.SetActive(false);
  ParticleSystem& system = object.AddComponent<ParticleSystem>();
  EXPECT_FALSE(system.isPlaying());
  object.SetActive(true);
  EXPECT_TRUE(system.isEmitting());
  object.SetActive(false);
  EXPECT_FALSE(system.isPlaying()) << "disabling stops and clears";
}

TEST_F(ParticleSystemTest, ChildSystemsPlayAndStopWithTheirParent) {
  ParticleSystem& parent = AddSystem();
  ParticleSystem& child = AddSystem(&parent.object());
  ParticleSystem& grandchild = AddSystem(&child.object());
  parent.Play();
  EXPECT_TRUE(child.isEmitting());
  EXPECT_TRUE(grandchild.isEmitting());
  parent.Stop();
  EXPECT_FALSE(child.isEmitting());
  EXPECT_FALSE(grandchild.isEmitting());
  // Play and Stop reach all levels below by default; passing false limits the call to this system,
  // so the stopped child stays stopped.
  parent.Play(false);
  EXPECT_TRUE(parent.isEmitting());
  EXPECT_FALSE(child.isEmitting());
  child.Play();
  EXPECT_TRUE(grandchild.isEmitting());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
  ParticleSystem& system = AddSystem();
  system.maxParticles = 10;
  // Emit works without Play. Of the 25 asked for, those beyond maxParticles are not added.
  system.Emit(25);
  EXPECT_EQ(system.particles().size(), 10u);
}

TEST_F(ParticleSystemTest, ParticlesFlyOutOfTheConeAndFallWithGravity) {
  const ScopedFrameDrawing drawing(true);
  ParticleSystem& system = AddSystem();
  system.object().transform().SetPosition({0, 2, 0});
  // With no radius and no angle the cone shrinks to a line straight up from the emitter, so the
  // path can be worked out by hand.
  system.shapeRadius = 0.0f;
  system.shapeAngle = 0.0f;
  system.startSpeed = {4.0f, 4.0f};
  system.gravityModifier = 1.0f;
  system.Emit(1);
  EXPECT_EQ(system.particles()[0].position, glm::vec3(0, 2, 0));
  Run(0.25f);
  const Particle& particle = system.particles()[0];
  // Gravity changes the velocity first and the new velocity then moves the particle: 4 - 9.81 *
  // 0.25 = 1.5475, and 2 + 1.5475 * 0.25 is about 2.387. Moving with the old velocity would give
  // 3.
  EXPECT_NEAR(particle.velocity.y, 4.0f - 9.81f * kDt, 1e-4f);
  EXPECT_NEAR(particle.position.y, 2.0f + particle.velocity.y * kDt, 1e-4f);
  EXPECT_NEAR(particle.position.x, 0.0f, 1e-5f);
}

// Game code reads whether an effect still plays; that must not depend on whether frames are drawn.
TEST_F(ParticleSystemTest, ARunThatDrawsNothingKeepsTheLivesButNeitherPlacesNorMovesParticles) {
  std::vector<Lives> runs;
  for (const bool drawn : {true, false}) {
    const ScopedFrameDrawing drawing(drawn);
    ParticleSystem& system = AddSystem();
    system.object().transform().SetPosition({0, 2, 0});
    system.shapeRadius = 0.0f;
    runs.push_back(RunVariedLives(system));
    EXPECT_FALSE(system.isPlaying()) << "drawn " << drawn;
    // The varied lives may be as short as one frame; the long one keeps the new particle alive
    // until its position is read.
    system.startLifetime = {100.0f, 100.0f};
    system.Emit(1);
    Run(0.5f);
    const glm::vec3 at = system.particles()[0].position;
    if (drawn) EXPECT_NE(at.y, 2.0f) << "flies from where it was born";
    else EXPECT_EQ(at, glm::vec3(0.0f)) << "neither placed nor moved";
    world_.DestroyNow(system.object());
  }
  EXPECT_EQ(runs[0], runs[1]);
  // Guards the comparison above. With 3 born per frame, a peak over 4 means that particles of
  // different frames were alive together, so equal runs say something about lifetimes.
  EXPECT_GT(*std::max_element(runs[0].counts.begin(), runs[0].counts.end()), 4u) << "the case shows little";
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheirEmitter) {
  const ScopedFrameDrawing drawing(true);
  ParticleSystem& system = AddSystem();
  system.worldSpace = false;
  system.startSpeed = {0.0f, 0.0f};
  system.shapeRadius = 0.0f;
  system.Emit(1);
  // The emitter moves after the birth and no frame runs in between, so WorldPosition has to apply
  // the emitter's present transform.
  system.object().transform().SetPosition({5, 0, 0});
  EXPECT_EQ(system.WorldPosition(system.particles()[0]), glm::vec3(5, 0, 0));
}

TEST_F(ParticleSystemTest, ColourFadesOverLifetime) {
  ParticleSystem& system = AddSystem();
  system.startLifetime = {1.0f, 1.0f};
  system.startColor = {1.0f, 0.5f, 0.0f, 1.0f};
  system.colorOverLifetime = true;
  system.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  system.Emit(1);
  Run(0.5f);
  const Color color = system.CurrentColor(system.particles()[0]);
  // At half its life the particle has alpha 1 * 0.5. Green stays 0.5 * 1, where a blend from
  // startColor to endColor would give 0.75: endColor scales the start colour and does not replace
  // it.
  EXPECT_NEAR(color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(color.g, 0.5f, 1e-5f);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  // Without drawing the particles would not be placed, and all positions would be equal whatever
  // the seed did.
  const ScopedFrameDrawing drawing(true);
  ParticleSystem& a = AddSystem();
  ParticleSystem& b = AddSystem();
  for (ParticleSystem* system : {&a, &b}) {
    system->shape = ParticleShape::Sphere;
    system->shapeRadius = 1.0f;
    system->startSize = {0.1f, 0.5f};
  }
  // Both systems have the seed from AddSystem. Emitting from a first must not use up numbers that
  // b would draw, so each needs its own random sequence.
  a.Emit(20);
  b.Emit(20);
  for (size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    EXPECT_EQ(a.particles()[i].size, b.particles()[i].size);
    EXPECT_LE(glm::length(a.particles()[i].position), 1.0f + 1e-5f);
  }
}

}  // namespace
}  // namespace engine
