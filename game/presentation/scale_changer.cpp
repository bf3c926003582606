/*
 * Runs an endless routine that eases the local scale between its value at Start and a uniform
 * targetScale; with the default times a cycle takes about 3 seconds (1 + 0.5 + 1 + 0.5).
 */
#include "game/presentation/scale_changer.h"

#include <algorithm>

namespace washday {

void ScaleChanger::Describe(engine::Fields<ScaleChanger>& fields) {
  fields.Field("targetScale", &ScaleChanger::targetScale)
      .Field("duration", &ScaleChanger::duration)
      .Field("waitTime", &ScaleChanger::waitTime);
}

void ScaleChanger::Start() {
  initialScale = transform().localScale();
  targetScaleVector = glm::vec3(targetScale);
  StartRoutine(Pulse());
}

engine::Routine ScaleChanger::Pulse() {
  while (true) {
    co_await ChangeScale(targetScaleVector, duration);
    co_await engine::WaitSeconds{waitTime};
    co_await ChangeScale(initialScale, duration);
    co_await engine::WaitSeconds{waitTime};
  }
}

engine::Routine ScaleChanger::ChangeScale(glm::vec3 target, float seconds) {
  // Read at the start of the change, so it goes on from whatever scale the object has now.
  const glm::vec3 start = transform().localScale();
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    elapsed += world().time().deltaTime;
    transform().SetLocalScale(start + (target - start) * std::clamp(elapsed / seconds, 0.0f, 1.0f));
    co_await engine::NextFrame{};
  }
  // Needed when seconds is 0: the loop, and its division, is then skipped.
  transform().SetLocalScale(target);
}

}  // namespace washday
