#pragma once
// Shakes the object it sits on: a random offset on each axis for a while.
#include <glm/vec3.hpp>

#include "engine/data/component_registry.h"

namespace washday {

class VibCamCode : public engine::Component {
 public:
  float timer = 0.0f;
  glm::vec3 localPos{0.0f};
  float size = 0.0f;
  float shakeTime = 0.3f;  // seconds of a shake started from the scene

  static void Describe(engine::Fields<VibCamCode>& fields);
  void Start() override;
  void Update() override;
  // Shakes by at most param on each axis for time seconds.
  void setVib(float param, float time);
  // The scene's form of setVib, which events can call with one value: shakeTime seconds.
  void Shake(float param) { setVib(param, shakeTime); }
};

}  // namespace washday
