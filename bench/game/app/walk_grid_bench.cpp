// The autopilot's map of a day's ground: a 40 x 40 m ground strewn with props and dirt,
// mapped again with nothing changed (as every few seconds of play), and routes searched
// across it from eight starts in turn, each a new search.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "game/app/autopilot/walk_grid.h"
#include "game/cleaning/dirt_field.h"

namespace washday {
namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr float kSide = 40.0f;

engine::Object& AddBox(engine::World& world, const std::string& name, const glm::vec3& at, const glm::vec3& size) {
  engine::Object& object = world.CreateObject(name);
  object.transform().SetPosition(at);
  object.AddComponent<engine::BoxCollider>().SetSize(size);
  return object;
}

// The ground, props and patches of dirt scattered over it from a fixed seed, every third
// patch too strong to wash.
class Ground {
 public:
  Ground() {
    world.AddSystem(physics);
    AddBox(world, "Floor", {0.0f, -0.5f, 0.0f}, {kSide + 2.0f, 1.0f, kSide + 2.0f});
    world.CreateObject("SafeZone").transform().SetLocalScale({kSide, 1.0f, kSide});
    std::mt19937 random(3);
    std::uniform_real_distribution<float> across(-kSide * 0.45f, kSide * 0.45f);
    for (int i = 0; i < 40; ++i)
      AddBox(world, "Prop" + std::to_string(i), {across(random), 0.5f, across(random)}, {1.5f, 1.0f, 1.5f});
    field.Clear();
    for (int slot = 0; slot < 120; ++slot) {
      engine::Object& patch =
          AddBox(world, "Bush" + std::to_string(slot), {across(random), 0.2f, across(random)}, {0.8f, 0.4f, 0.8f});
      field.Place(slot, patch, nullptr, 0,
                  slot % 3 == 0 ? DirtField::STATUS_BUSH_NON_ACTIVE : DirtField::STATUS_BUSH_ACTIVE);
    }
    world.RunFrame(kFrame);  // the colliders join the physics world
    grid.Build(world, nullptr, &field, true);
  }

  engine::PhysicsSystem physics;  // outlives the world, whose colliders unregister as it goes
  engine::World world;
  DirtField field;
  WalkGrid grid;
};

void BM_MapUnchangedGround(benchmark::State& state) {
  Ground ground;
  for (auto _ : state) ground.grid.Build(ground.world, nullptr, &ground.field, true);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kSide * kSide * 4.0f));  // cells a second
}
BENCHMARK(BM_MapUnchangedGround)->Unit(benchmark::kMicrosecond);

void BM_FindRouteAcross(benchmark::State& state) {
  Ground ground;
  const float edge = kSide * 0.45f;
  const glm::vec3 goal{edge, 0.0f, edge};
  int start = 0;
  size_t points = 0;
  for (auto _ : state) {
    // More starts than the grid keeps paths for, so each is searched anew.
    const float along = -edge + static_cast<float>(start) * 0.5f;
    start = (start + 1) % 8;
    points += ground.grid.FindRoute({-edge, 0.0f, along}, goal).size();
  }
  state.counters["points"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindRouteAcross)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace washday
