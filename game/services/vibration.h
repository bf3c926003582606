#pragma once
// The vibration plugin: vibrates the device for some milliseconds and returns at once.
// On the desktop it logs the pulse and counts it, so a window can show a cue.
#include <cstdint>

namespace washday::services {

class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual void Vibrate(int milliseconds) = 0;
};

class DesktopVibration : public Vibration {
 public:
  void Vibrate(int milliseconds) override;
  // Pulses so far, and the length of the last one.
  uint64_t pulses() const { return pulses_; }
  int lastMilliseconds() const { return lastMilliseconds_; }

 private:
  uint64_t pulses_ = 0;
  int lastMilliseconds_ = 0;
};

// The vibration of this app; replaceable for tests.
Vibration& AppVibration();
void SetAppVibration(Vibration* vibration);

}  // namespace washday::services
