// A pass of rays down over a ground of still patches, as the autopilot's map of the ground
// makes every few seconds: with nothing changed, every ray keeps its last hits.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/repeated_raycasts.h"

namespace engine {
namespace {

constexpr float kCell = 0.5f;
constexpr float kTop = 5.0f;

// A grid of rays `side` by `side`, half a metre apart, above a ground with a patch under
// every other cell and as many colliders elsewhere, so that components lie spread in memory.
void BM_StillPass(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  PhysicsSystem physics;
  World world;
  world.AddSystem(physics);
  Object& ground = world.CreateObject("Ground");
  ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
  ground.AddComponent<BoxCollider>().SetSize({200.0f, 1.0f, 200.0f});
  for (int i = 0; i < side * side; ++i) {
    const float x = kCell * static_cast<float>(i % side);
    const float z = kCell * static_cast<float>(i / side);
    Object& patch = world.CreateObject("Patch" + std::to_string(i));
    patch.transform().SetPosition({x, i % 2 == 0 ? 0.1f : 50.0f, z});
    patch.AddComponent<BoxCollider>().SetSize({0.4f, 0.2f, 0.4f});
  }
  world.RunFrame(0.02f);
  RepeatedRaycasts rays;
  const auto pass = [&] {
    rays.BeginPass();
    size_t hits = 0;
    for (int i = 0; i < side * side; ++i) {
      const glm::vec3 top{kCell * static_cast<float>(i % side), kTop, kCell * static_cast<float>(i / side)};
      hits += rays.All(static_cast<size_t>(i), {top, {0.0f, -1.0f, 0.0f}}, kTop + 1.0f).size();
    }
    return hits;
  };
  pass();
  for (auto _ : state) benchmark::DoNotOptimize(pass());
  state.counters["rays"] = side * side;
  state.counters["casts"] = static_cast<double>(rays.castsThisPass());
}

BENCHMARK(BM_StillPass)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
