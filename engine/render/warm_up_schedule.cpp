/*
 * Hands out warm-up frame indices one per call during a wait. next_ is not reset when a new wait
 * begins, so no index is given twice.
 */
#include "engine/render/warm_up_schedule.h"

namespace engine {

std::optional<size_t> WarmUpSchedule::Next(const SceneManager& scenes, size_t count) {
  if (scenes.preparedAheadCount() != askedAhead_) {
    // A changed count marks a new request, and the scene active now is taken as the one waiting.
    askedAhead_ = scenes.preparedAheadCount();
    waiting_ = scenes.activeScene();
  }
  if (askedAhead_ == 0 || scenes.activeScene() != waiting_ || next_ >= count) return std::nullopt;
  return next_++;
}

}  // namespace engine
