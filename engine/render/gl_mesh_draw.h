#pragma once
// The one way every pass draws a batch of mesh instances.
#include <GLES3/gl3.h>

#include "engine/render/draw_batches.h"
#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_stream_buffer.h"
#include "engine/render/render_stats.h"

namespace engine {

// The per-instance data of a pass's batches: poses, and the looks decals read.
struct GlInstanceBuffers {
  GlStreamBuffer poses;
  GlStreamBuffer looks;
  void Upload(const DrawBatches& draws);
};

// Binds the batch's mesh, points the instance attributes at its run of the instance
// buffers (already filled with the batches' data) and draws every instance.
void DrawMeshBatch(const DrawBatch& batch, GlMeshCache& meshes, const GlInstanceBuffers& instances, RenderStats& stats);

}  // namespace engine
