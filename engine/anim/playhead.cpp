/*
 * Moves a playing time on and reports the stretch covered; a pending restart uses up one Advance
 * without moving.
 */
#include "engine/anim/playhead.h"

namespace engine {

Playhead::Step Playhead::Advance(float dt, float rate) {
  if (restarted_) {
    restarted_ = false;
    return {time, time, true};
  }
  const float from = time;
  time += dt * speed * rate;
  return {from, time, false};
}

void Playhead::Restart(float at) {
  time = at;
  restarted_ = true;
}

}  // namespace engine
