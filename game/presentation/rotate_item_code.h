#pragma once
// Spins an item about its own vertical axis and bobs it up and down, in step
// with every other such item.
#include <glm/vec3.hpp>

#include "engine/data/component_registry.h"

namespace washday {

class RotateItemCode : public engine::Component {
 public:
  float speed = 10.0f;     // degrees per second
  float distance = 0.5f;   // bob amplitude in world units
  float frequency = 2.0f;  // radians per second of the bob
  glm::vec3 initialPosition{0.0f};

  static void Describe(engine::Fields<RotateItemCode>& fields);
  void Start() override;
  void Update() override;
};

}  // namespace washday
