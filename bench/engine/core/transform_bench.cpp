// World poses read from the end of a parent chain, as followers, particles and pickups read them each frame.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

constexpr int kDepth = 8;

engine::Transform& BuildChain(engine::World& world) {
  engine::Object* parent = nullptr;
  for (int i = 0; i < kDepth; ++i) {
    engine::Object& link = world.CreateObject("link", parent);
    link.transform().SetLocalPosition({1.0f, 0.5f, 0.0f});
    link.transform().SetLocalEulerAngles({0.0f, 10.0f, 5.0f});
    parent = &link;
  }
  return parent->transform();
}

// The chain stands still: every read after the first finds its pose unchanged.
void BM_PositionAtChainEndStill(benchmark::State& state) {
  engine::World world;
  engine::Transform& leaf = BuildChain(world);
  for (auto _ : state) benchmark::DoNotOptimize(leaf.position());
}
BENCHMARK(BM_PositionAtChainEndStill);

// The root moves before every read, so the whole chain is worked out again each time.
void BM_PositionAtChainEndAfterRootMoves(benchmark::State& state) {
  engine::World world;
  engine::Transform& leaf = BuildChain(world);
  engine::Transform* root = &leaf;
  while (root->parent()) root = root->parent();
  float x = 0.0f;
  for (auto _ : state) {
    root->SetLocalPosition({x += 0.001f, 0.0f, 0.0f});
    benchmark::DoNotOptimize(leaf.position());
  }
}
BENCHMARK(BM_PositionAtChainEndAfterRootMoves);

}  // namespace
