#pragma once
// Pulses an object's size for ever: up to targetScale, a pause, back, a pause.
#include <glm/vec3.hpp>

#include "engine/data/component_registry.h"

namespace washday {

class ScaleChanger : public engine::Component {
 public:
  float targetScale = 2.0f;
  float duration = 1.0f;  // seconds of one change
  float waitTime = 0.5f;  // seconds of each pause
  glm::vec3 initialScale{1.0f};
  glm::vec3 targetScaleVector{2.0f};

  static void Describe(engine::Fields<ScaleChanger>& fields);
  void Start() override;

 private:
  engine::Routine Pulse();
  engine::Routine ChangeScale(glm::vec3 target, float seconds);
};

}  // namespace washday
