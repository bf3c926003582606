#pragma once
// On the desktop the phone's buzz cannot be felt: this shows its object (a small
// marker on the screen) for a moment after each vibration pulse instead.
#include <cstdint>

#include "engine/data/component_registry.h"

namespace washday {

class VibrationCue : public engine::Component {
 public:
  float showSeconds = 0.15f;  // how long the marker stays after a pulse
  engine::ObjectRef marker;   // the object shown and hidden

  static void Describe(engine::Fields<VibrationCue>& fields);
  void Start() override;
  void Update() override;

 private:
  uint64_t seenPulses_ = 0;
  float left_ = 0.0f;
};

}  // namespace washday
