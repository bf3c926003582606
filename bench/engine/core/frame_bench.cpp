// One frame of 10,000 objects that each have an Update.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

// Times World::RunFrame over 10,000 objects whose Update only adds the frame's delta time to a
// float, so the figure is mostly the cost of reaching each component, not of work inside it.
class Spinner : public engine::Component {
 public:
  void Update() override { angle += world().time().deltaTime; }
  float angle = 0.0f;
};

void BM_FrameOf10000Updates(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 10000; ++i) world.CreateObject("spinner").AddComponent<Spinner>();
  world.RunFrame(1.0f / 30.0f);  // the Starts
  for (auto _ : state) world.RunFrame(1.0f / 30.0f);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000Updates)->Unit(benchmark::kMillisecond);

}  // namespace
