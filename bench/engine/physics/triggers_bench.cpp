// One step of a day's yard: still dirt patches, trigger zones over them (stations, drop
// spots) and balls resting in some of them, as the trigger pass meets them every step.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 30.0f;
constexpr int kZones = 8;

void AddPatches(World& world, int count) {
  Object& field = world.CreateObject("Bushes");
  for (int i = 0; i < count; ++i) {
    Object& patch = world.CreateObject("Bush" + std::to_string(i), &field);
    patch.transform().SetLocalPosition({static_cast<float>(i % 64), 0.0f, static_cast<float>(i / 64)});
    patch.AddComponent<BoxCollider>().SetSize({0.6f, 0.1f, 0.6f});
  }
}

// Zones of 4 x 2 x 4 along the field's first rows, a ball resting in every other one.
void AddZonesAndBalls(World& world) {
  for (int i = 0; i < kZones; ++i) {
    const glm::vec3 centre{4.0f + 7.0f * static_cast<float>(i), 1.0f, 4.0f};
    Object& zone = world.CreateObject("Zone" + std::to_string(i));
    zone.transform().SetPosition(centre);
    auto& box = zone.AddComponent<BoxCollider>();
    box.SetSize({4.0f, 2.0f, 4.0f});
    box.SetTrigger(true);
    if (i % 2 != 0) continue;
    Object& ball = world.CreateObject("Drop" + std::to_string(i));
    ball.transform().SetPosition(centre);
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
    ball.AddComponent<Rigidbody>();
  }
}

void BM_StepWithTriggers(benchmark::State& state) {
  PhysicsSystem physics;
  World world;
  world.AddSystem(physics);
  Object& ground = world.CreateObject("SafeZone");
  ground.transform().SetPosition({32.0f, -0.5f, 32.0f});
  ground.AddComponent<BoxCollider>().SetSize({80.0f, 1.0f, 80.0f});
  AddPatches(world, static_cast<int>(state.range(0)));
  AddZonesAndBalls(world);
  for (int i = 0; i < 600; ++i) world.RunFrame(kStep);  // the balls land and fall asleep
  for (auto _ : state) world.RunFrame(kStep);
}

BENCHMARK(BM_StepWithTriggers)->Arg(0)->Arg(4096)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
