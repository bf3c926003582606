// One walking capsule crossing a yard of floor tiles, low kerbs and turned pillars,
// one Move a frame with the player's constant fall added, as the autopilot walks.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr float kFall = 5.0f;
constexpr int kTiles = 12;  // a side of the yard, in tiles of 2 by 2

void AddBox(World& world, const glm::vec3& position, const glm::vec3& size, float turn) {
  Object& object = world.CreateObject("Yard");
  object.transform().SetPosition(position);
  object.transform().SetEulerAngles({0.0f, turn, 0.0f});
  object.AddComponent<BoxCollider>().SetSize(size);
}

void AddYard(World& world) {
  for (int x = 0; x < kTiles; ++x) {
    for (int z = 0; z < kTiles; ++z) {
      const glm::vec3 centre(2.0f * x - kTiles, 0.0f, 2.0f * z - kTiles);
      AddBox(world, centre - glm::vec3(0.0f, 0.5f, 0.0f), {2.0f, 1.0f, 2.0f}, 0.0f);
      if ((x + z) % 5 == 0) AddBox(world, centre + glm::vec3(0.0f, 0.1f, 0.0f), {1.5f, 0.2f, 0.3f}, 0.0f);
      if ((x * 3 + z) % 7 == 0) AddBox(world, centre + glm::vec3(0.5f, 1.5f, 0.5f), {0.4f, 3.0f, 0.4f}, 45.0f);
    }
  }
}

void BM_CharacterWalk(benchmark::State& state) {
  PhysicsSystem physics;
  World world;
  world.AddSystem(physics);
  AddYard(world);
  Object& walker = world.CreateObject("Walker");
  walker.transform().SetPosition({0.0f, 1.1f, 0.0f});
  auto& controller = walker.AddComponent<CharacterController>();
  world.RunFrame(kFrame);
  float angle = 0.0f;
  for (auto _ : state) {
    // Round a circle of radius 6 at 4 units a second, through kerbs and past pillars.
    angle += 4.0f * kFrame / 6.0f;
    const glm::vec3 velocity(-4.0f * std::sin(angle), -kFall, 4.0f * std::cos(angle));
    controller.Move(velocity * kFrame);
  }
  state.counters["grounded"] = controller.isGrounded() ? 1 : 0;
}

BENCHMARK(BM_CharacterWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
