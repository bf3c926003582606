#pragma once
// Keeps a child at the world orientation it was created with and at a fixed offset
// from its parent that ignores the parent's rotation and scale: a sign over the
// tank stays upright and readable however the body turns.
#include <glm/vec3.hpp>

#include "engine/data/component_registry.h"

namespace washday {

class LockChildRotationCode : public engine::Component {
 public:
  bool fixPosition = true;
  bool fixRotation = true;
  glm::vec3 own_initialRot{0.0f};
  glm::vec3 own_initialLocalPos{0.0f};
  glm::vec3 parent_pos{0.0f};

  static void Describe(engine::Fields<LockChildRotationCode>& fields);
  void Awake() override;
  // After every Update, so the parent has moved for this frame.
  void LateUpdate() override;
};

}  // namespace washday
