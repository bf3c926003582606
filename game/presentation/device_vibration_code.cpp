/*
 * Passes vibration requests on to the UtilityCode held by the "MainCode" object, found once in
 * Awake, and drops those that come within 0.1 seconds of the last one accepted.
 */
#include "game/presentation/device_vibration_code.h"

#include "game/core/main_code.h"
#include "game/presentation/utility_code.h"

namespace washday {

void DeviceVibrationCode::Describe(engine::Fields<DeviceVibrationCode>& fields) {
  fields.Method("PlayVibration", &DeviceVibrationCode::PlayVibration).Method("Vibrate", &DeviceVibrationCode::Vibrate);
}

void DeviceVibrationCode::Awake() {
  engine::Object* main = world().Find("MainCode");
  _mainCode = main ? main->GetComponent<MainCode>() : nullptr;
}

void DeviceVibrationCode::Update() { _coolTime -= world().time().deltaTime; }

void DeviceVibrationCode::PlayVibration(int param) {
  if (_coolTime > 0.0f) return;
  if (_mainCode && _mainCode->utilityCode) _mainCode->utilityCode->PlayVib(param);
  // Starts even when no pulse followed, as when param is not 1 or there is no UtilityCode.
  _coolTime = 0.1f;
}

void DeviceVibrationCode::Vibrate() {
  if (_mainCode) PlayVibration(_mainCode->data_vib);
}

}  // namespace washday
