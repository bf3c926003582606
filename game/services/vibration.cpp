/*
 * Logs and counts pulses in place of real vibration, behind one replaceable pointer.
 */
#include "game/services/vibration.h"

#include <string>

#include "engine/core/log.h"

namespace washday::services {
namespace {

DesktopVibration g_desktop;
Vibration* g_vibration = &g_desktop;

}  // namespace

void DesktopVibration::Vibrate(int milliseconds) {
  ++pulses_;
  lastMilliseconds_ = milliseconds;
  engine::Log::Debug("vibrate " + std::to_string(milliseconds) + " ms");
}

Vibration& AppVibration() { return *g_vibration; }

// Null restores the desktop one. The caller keeps ownership and must reset this before destroying
// its own.
void SetAppVibration(Vibration* vibration) { g_vibration = vibration ? vibration : &g_desktop; }

}  // namespace washday::services
