// Thousands of small bodies dropped onto the ground and left to settle, as the
// dirt-layout bakers do: five simulated seconds at 50 steps a second.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;
constexpr int kSteps = 250;

void AddGround(World& world) {
  Object& ground = world.CreateObject("SafeZone");
  ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
  ground.AddComponent<BoxCollider>().SetSize({60.0f, 1.0f, 60.0f});
}

// Flat patches scattered over a square at random heights and turns, from a fixed seed.
std::vector<Rigidbody*> DropPieces(World& world, int count) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-20.0f, 20.0f);
  std::uniform_real_distribution<float> height(0.5f, 4.0f);
  std::uniform_real_distribution<float> turn(0.0f, 360.0f);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < count; ++i) {
    Object& piece = world.CreateObject("Bush" + std::to_string(i));
    piece.transform().SetPosition({across(random), height(random), across(random)});
    piece.transform().SetEulerAngles({turn(random), turn(random), turn(random)});
    piece.AddComponent<BoxCollider>().SetSize({0.3f, 0.1f, 0.3f});
    bodies.push_back(&piece.AddComponent<Rigidbody>());
  }
  return bodies;
}

void BM_FallingBodies(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  size_t sleeping = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      PhysicsSystem physics;
      World world;
      world.AddSystem(physics);
      AddGround(world);
      const std::vector<Rigidbody*> bodies = DropPieces(world, count);
      state.ResumeTiming();
      for (int i = 0; i < kSteps; ++i) world.RunFrame(kStep);
      state.PauseTiming();
      sleeping = 0;
      for (const Rigidbody* body : bodies) sleeping += body->IsSleeping() ? 1 : 0;
    }
    state.ResumeTiming();
  }
  state.counters["bodies"] = count;
  state.counters["asleep_at_end"] = static_cast<double>(sleeping) / count;
}

BENCHMARK(BM_FallingBodies)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One step over still dirt patches, none to four times a full day: what watching for moves
// by code costs, which should not grow with the patches.
void BM_StepWithStaticPatches(benchmark::State& state) {
  PhysicsSystem physics;
  World world;
  world.AddSystem(physics);
  Object& field = world.CreateObject("Bushes");
  for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
    Object& patch = world.CreateObject("Bush" + std::to_string(i), &field);
    patch.transform().SetLocalPosition({static_cast<float>(i % 64), 0.0f, static_cast<float>(i / 64)});
    patch.AddComponent<BoxCollider>().SetSize({0.6f, 0.1f, 0.6f});
  }
  for (auto _ : state) world.RunFrame(kStep);
}

BENCHMARK(BM_StepWithStaticPatches)->Arg(0)->Arg(1024)->Arg(4096)->Arg(16384)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
