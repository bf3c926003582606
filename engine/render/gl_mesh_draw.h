#pragma once
// The one way every pass draws a batch of mesh instances.
#include <GLES3/gl3.h>

#include "engine/render/draw_batches.h"
#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_stream_buffer.h"
#include "engine/render/render_stats.h"

namespace engine {

// Binds the batch's mesh, points the pose attributes at its run of the instance
// buffer (already filled with the batches' poses) and draws every instance.
void DrawMeshBatch(const DrawBatch& batch, GlMeshCache& meshes, const GlStreamBuffer& instances, RenderStats& stats);

}  // namespace engine
