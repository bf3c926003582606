// What the start of a windowed run pays before its first frame: the window and its GL
// context, and the renderer with its shaders, ending with one drawn frame of an empty
// world (programs compiled on first use included); all released again each time. Mesa
// keeps compiled shaders in its disk cache, so after the first run this is the cached cost.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/platform/window_system.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

void BM_OpenTheWindowAndStartTheRenderer(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under Xvfb, e.g. DISPLAY=:99");
    return;
  }
  const bool renderer = state.range(0) != 0;
  for (auto _ : state) {
    std::string error;
    const auto window = Window::Open(WindowOptions{"renderer start bench", {540, 960}, false}, error);
    if (!window) {
      state.SkipWithError(error.c_str());
      return;
    }
    if (!renderer) continue;
    WindowSystem windowSystem(*window);
    RenderSystem render;
    if (!render.UseGpu(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    {
      World world;
      world.AddSystem(windowSystem);
      world.AddSystem(render);
      world.RunFrame(1.0f / 30.0f);
      render.WaitForGpu();
    }
    render.ReleaseGpu();
  }
  Input::Instance().Reset();
}
// 0: the window and its context only; 1: and the renderer's first frame.
BENCHMARK(BM_OpenTheWindowAndStartTheRenderer)->ArgName("renderer")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
