#pragma once
// Turns its object smoothly about the vertical axis only, toward a look target
// measured from a base point: the player's inner body toward its heading or away
// from a station, and the guidance arrow toward what it points at.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class LookAtSmoothXZCode : public engine::Component {
 public:
  // Targets closer to the base than this leave the rotation alone, so it never spins on the spot.
  static constexpr float MIN_LOOK_DISTANCE = 0.01f;

  bool active = true;
  float time = 5.0f;  // turning rate: the share of the remaining turn closed per second
  engine::ObjectRef baseTransform;
  engine::ObjectRef lookTransform;

  static void Describe(engine::Fields<LookAtSmoothXZCode>& fields);
  void Update() override;
};

}  // namespace washday
