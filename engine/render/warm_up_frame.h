#pragma once
// A tiny frame that takes every way the renderer draws once: each shader kind opaque and
// transparent, with and without a picture, shadow casting and particles. A software GL
// builds its machine code for such a combination the first time it is drawn (tens of
// milliseconds in all); drawing this frame in an idle frame early on moves that cost off
// the first frame of a busy scene. Free of GL, like every gathered frame.
#include "engine/render/render_frame.h"

namespace engine {

// The frame, drawn over one pixel with the given settings (the shadow map's size among them).
RenderFrame WarmUpFrame(const RenderSettings& settings);

}  // namespace engine
