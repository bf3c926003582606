#pragma once
// Calls the service stand-ins hand back to the game later, the way an outside SDK
// delivers its callbacks: on the main thread, once a frame, never inside the call
// that caused them.
#include <cstddef>
#include <functional>
#include <vector>

namespace washday::services {

class MainThreadQueue {
 public:
  // Runs call at the first pump at least delaySeconds after the latest pump.
  void Post(double delaySeconds, std::function<void()> call);
  // Runs every call due by now, earliest first and in posting order on ties; calls
  // posted meanwhile wait for a later pump.
  void Pump(double now);
  // The time of the latest pump.
  double now() const { return now_; }
  size_t pending() const { return entries_.size(); }

 private:
  struct Entry {
    double due = 0.0;
    long sequence = 0;
    std::function<void()> call;
  };
  std::vector<Entry> entries_;
  double now_ = 0.0;
  long nextSequence_ = 0;
};

}  // namespace washday::services
