#pragma once
// What the last frame cost the GPU, for benchmarks and the debug overlay.
#include <cstdint>

namespace engine {

struct RenderStats {
  int drawCalls = 0;
  int64_t triangles = 0;
  int64_t instances = 0;  // meshes drawn, counting every instance of a batch

  void Add(int64_t trianglesPerInstance, int64_t instanceCount) {
    ++drawCalls;
    triangles += trianglesPerInstance * instanceCount;
    instances += instanceCount;
  }
};

}  // namespace engine
