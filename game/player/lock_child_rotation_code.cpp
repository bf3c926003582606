/*
 * Records the object's rotation and local position in Awake, then reapplies them in LateUpdate.
 */
#include "game/player/lock_child_rotation_code.h"

namespace washday {

void LockChildRotationCode::Describe(engine::Fields<LockChildRotationCode>& fields) {
  fields.Field("fixPosition", &LockChildRotationCode::fixPosition)
      .Field("fixRotation", &LockChildRotationCode::fixRotation);
}

void LockChildRotationCode::Awake() {
  own_initialRot = transform().eulerAngles();
  own_initialLocalPos = transform().localPosition();
}

void LockChildRotationCode::LateUpdate() {
  if (fixPosition) {
    if (engine::Transform* parent = transform().parent()) {
      parent_pos = parent->position();
      // The local offset is added unrotated and unscaled: (0, 2, 0) under a parent at (5, 0, 3)
      // gives (5, 2, 3). Without a parent the position is left alone.
      transform().SetPosition(parent_pos + own_initialLocalPos);
    }
  }
  if (fixRotation) transform().SetEulerAngles(own_initialRot);
}

}  // namespace washday
