#pragma once
// Glides its object after a target point, closing a share of the gap each second,
// so the camera rig follows the player's chaser origin without shaking at each step.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class ChaserCode : public engine::Component {
 public:
  engine::ObjectRef target;
  float followRate = 6.0f;  // share of the gap closed per second; 1 / followRate is the lag

  static void Describe(engine::Fields<ChaserCode>& fields);
  // Starts on the target, so the first frame shows no glide from the scene's origin.
  void Start() override;
  // After every Update, so the target has moved for this frame.
  void LateUpdate() override;
};

}  // namespace washday
