#pragma once
// A scene's vibration request with a cool-down of its own in front of the pulse.
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"

namespace washday {

class MainCode;

class DeviceVibrationCode : public engine::Component {
 public:
  engine::Ref<MainCode> _mainCode;
  float _coolTime = 0.0f;

  static void Describe(engine::Fields<DeviceVibrationCode>& fields);
  void Awake() override;
  void Update() override;
  void PlayVibration(int param);
  // The scene's form: a scene cannot know the player's setting, so this passes data_vib.
  void Vibrate();
};

}  // namespace washday
