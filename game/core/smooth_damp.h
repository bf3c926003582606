#pragma once
// The critically damped smoothing step that every flying thing of the game follows
// toward its target: washed dirt patches and all pickups.
#include <glm/vec3.hpp>

namespace washday {

// One step of current toward target over dt seconds with no speed limit; velocity is the
// state carried between steps. Never overshoots: a step that would pass the target
// lands on it and stops.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float dt);

}  // namespace washday
