#pragma once
// When the warm-up frames are drawn: one a frame, from the frame after a scene is asked for
// ahead and while the scene that asked stays active (the idle frames of a wait); what a wait
// left undrawn goes on at the next one. One a frame keeps each of them short: a frame longer
// than the clock's longest step (maximumDeltaTime) would make the wait itself last longer.
#include <cstddef>
#include <optional>

#include "engine/core/scene_manager.h"

namespace engine {

class WarmUpSchedule {
 public:
  // The warm-up frame to draw in this frame, of count in all; none outside a wait or once all are drawn.
  std::optional<size_t> Next(const SceneManager& scenes, size_t count);

 private:
  uint32_t askedAhead_ = 0;
  SceneId waiting_;
  size_t next_ = 0;
};

}  // namespace engine
