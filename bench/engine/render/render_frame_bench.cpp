// What one frame of the sample scene (a lit box, 4,096 instanced dirt blobs and an
// overlay panel) costs at 540 x 960: gathering it on the CPU, and drawing it through
// SDL and OpenGL ES (llvmpipe under Xvfb on the build machines), with the frame kept
// for screenshots (capture 1, the default) or not (0); the dirt drawn as SampleDirt
// numbers it (0: two lit colours, 1: sixteen lit kinds, 2: sixteen kinds as decals
// on a masked ground, the game's way).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/platform/window_system.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_system.h"
#include "tests/engine/render/sample_scene.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

void BM_CollectSampleFrame(benchmark::State& state) {
  World world;
  SampleScene scene;
  BuildSampleScene(world, scene);
  size_t batches = 0;
  for (auto _ : state) {
    const RenderFrame frame = CollectRenderFrame(RenderSettings{}, {540, 960}, &scene.overlay);
    batches = frame.cameras.front().draws.batches.size();
    benchmark::DoNotOptimize(frame.cameras.front().draws.instances.data());
  }
  state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(BM_CollectSampleFrame)->Unit(benchmark::kMillisecond);

void BM_DrawSampleFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under Xvfb, e.g. DISPLAY=:99");
    return;
  }
  std::string error;
  const auto window = Window::Open(WindowOptions{"render bench", {540, 960}, false}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  WindowSystem windowSystem(*window);
  RenderSystem render;
  render.SetFrameCapture(state.range(0) != 0);
  if (!render.UseGpu(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    World world;
    world.AddSystem(windowSystem);
    world.AddSystem(render);
    SampleScene scene;
    scene.dirt = static_cast<SampleDirt>(state.range(1));
    BuildSampleScene(world, scene);
    render.SetOverlay(&scene.overlay);
    world.RunFrame(kFrame);  // uploads meshes and builds the shadow map's storage
    for (auto _ : state) {
      world.RunFrame(kFrame);
      render.WaitForGpu();
    }
    state.counters["draw_calls"] = render.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(render.stats().triangles);
  }
  render.ReleaseGpu();
  Input::Instance().Reset();
}
BENCHMARK(BM_DrawSampleFrame)
    ->ArgNames({"capture", "dirt"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace engine
