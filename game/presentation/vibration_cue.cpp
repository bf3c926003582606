/*
 * Watches the desktop's pulse count and, whenever it changes, restarts a countdown that keeps the
 * marker active while time is left.
 */
#include "game/presentation/vibration_cue.h"

#include "game/services/vibration.h"

namespace washday {
namespace {

uint64_t PulsesSoFar() {
  const auto* desktop = dynamic_cast<const services::DesktopVibration*>(&services::AppVibration());
  return desktop ? desktop->pulses() : 0;
}

}  // namespace

void VibrationCue::Describe(engine::Fields<VibrationCue>& fields) {
  fields.Field("showSeconds", &VibrationCue::showSeconds).Field("marker", &VibrationCue::marker);
}

void VibrationCue::Start() {
  // Pulses from before the start count as seen, so they don't light the marker.
  seenPulses_ = PulsesSoFar();
  if (marker) marker->SetActive(false);
}

void VibrationCue::Update() {
  const uint64_t pulses = PulsesSoFar();
  if (pulses != seenPulses_) {
    seenPulses_ = pulses;
    left_ = showSeconds;
  }
  // Unscaled time, so slow motion or a pause doesn't stretch the cue.
  left_ -= world().time().unscaledDeltaTime;
  if (marker) marker->SetActive(left_ > 0.0f);
}

}  // namespace washday
