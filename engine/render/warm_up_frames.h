#pragma once
// Tiny frames that together take every way the renderer draws: each shader kind opaque and
// transparent, plain and with a picture whose sides are not powers of two, after a shadow
// pass; particles, world labels and the overlay, plain and with such a picture. A software
// GL builds its machine code for each such combination the first time it is drawn (tens of
// milliseconds each); drawing these frames in the idle frames of a wait moves that cost off
// the first frames of a busy scene. One combination a frame, so that they can be spread out.
// Free of GL, like every gathered frame.
#include <vector>

#include "engine/render/draw_list_2d.h"
#include "engine/render/render_frame.h"
#include "engine/render/world_draw_list.h"

namespace engine {

class WarmUpFrames {
 public:
  // The frames, each drawn over one pixel with the given settings (the shadow map's size among them).
  explicit WarmUpFrames(const RenderSettings& settings);
  // The frames point at the lists held here.
  WarmUpFrames(const WarmUpFrames&) = delete;
  WarmUpFrames& operator=(const WarmUpFrames&) = delete;

  const std::vector<RenderFrame>& frames() const { return frames_; }

 private:
  DrawList2D overlay_;
  WorldDrawList worldOverlay_;
  std::vector<RenderFrame> frames_;
};

}  // namespace engine
