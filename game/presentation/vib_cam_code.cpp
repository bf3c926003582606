#include "game/presentation/vib_cam_code.h"

#include <algorithm>

#include "engine/platform/random.h"

namespace washday {
namespace {

float Jitter(float size) {
  static engine::Random dice;
  return dice.Range(-size, size);
}

}  // namespace

void VibCamCode::Describe(engine::Fields<VibCamCode>& fields) {
  fields.Field("shakeTime", &VibCamCode::shakeTime).Method("Shake", &VibCamCode::Shake);
}

void VibCamCode::Start() {
  // A shake asked for before the first frame (the object was shown and shaken at once) stands.
  if (timer > 0.0f) return;
  timer = 0.0f;
  localPos = transform().localPosition();
  size = 0.0f;
}

void VibCamCode::setVib(float param, float time) {
  size = param;
  timer = time;
  localPos = transform().localPosition();
}

void VibCamCode::Update() {
  if (timer <= 0.0f) return;
  transform().SetLocalPosition(localPos + glm::vec3(Jitter(size), Jitter(size), Jitter(size)));
  timer = std::max(0.0f, timer - world().time().deltaTime);
}

}  // namespace washday
