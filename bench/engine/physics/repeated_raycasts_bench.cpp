// A pass of rays down over a ground of still patches, as the autopilot's map of the ground
// makes every few seconds: with nothing changed, every ray keeps its last hits. The first
// pass of a day casts every ray.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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
class PatchedGround {
 public:
  explicit PatchedGround(int side) : side_(side) {
    world_.AddSystem(physics_);
    Object& ground = world_.CreateObject("Ground");
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().SetSize({200.0f, 1.0f, 200.0f});
    for (int i = 0; i < side * side; ++i) {
      Object& patch = world_.CreateObject("Patch" + std::to_string(i));
      patch.transform().SetPosition({X(i), i % 2 == 0 ? 0.1f : 50.0f, Z(i)});
      patch.AddComponent<BoxCollider>().SetSize({0.4f, 0.2f, 0.4f});
    }
    world_.RunFrame(0.02f);
  }
  // A pass, its rays cast one by one or all together.
  size_t Pass(RepeatedRaycasts& rays, bool together) {
    rays_.clear();
    for (int i = 0; i < side_ * side_; ++i) rays_.push_back({{X(i), kTop, Z(i)}, {0.0f, -1.0f, 0.0f}});
    rays.BeginPass();
    if (together) rays.CastAll(rays_, kTop + 1.0f);
    size_t hits = 0;
    for (size_t i = 0; i < rays_.size(); ++i) hits += rays.All(i, rays_[i], kTop + 1.0f).size();
    return hits;
  }

 private:
  float X(int i) const { return kCell * static_cast<float>(i % side_); }
  float Z(int i) const { return kCell * static_cast<float>(i / side_); }
  int side_;
  std::vector<Ray> rays_;
  PhysicsSystem physics_;  // outlives the world, whose colliders unregister as it goes
  World world_;
};

void BM_StillPass(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  PatchedGround ground(side);
  RepeatedRaycasts rays;
  ground.Pass(rays, false);
  for (auto _ : state) benchmark::DoNotOptimize(ground.Pass(rays, false));
  state.counters["rays"] = side * side;
  state.counters["casts"] = static_cast<double>(rays.castsThisPass());
}

// Every ray cast anew, as on the first map of a day: one by one (0) or all together (1).
void BM_FirstPass(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  PatchedGround ground(side);
  RepeatedRaycasts rays;
  for (auto _ : state) {
    rays.Clear();
    benchmark::DoNotOptimize(ground.Pass(rays, state.range(1) != 0));
  }
  state.counters["rays"] = side * side;
  state.counters["casts"] = static_cast<double>(rays.castsThisPass());
}

BENCHMARK(BM_StillPass)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstPass)->Args({50, 0})->Args({50, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
