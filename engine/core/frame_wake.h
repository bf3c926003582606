#pragma once
// A call for the next frame to come at once. Work that finishes between two frames (a
// transfer on its worker, a scene load, a service's answer) would otherwise wait out the
// rest of the paced frame, one whole frame per link of a chain. Any thread may ask; the
// paced desktop loop sleeps on it. Fixed-step runs never sleep, so nothing changes there.
#include <chrono>

namespace engine {

class FrameWake {
 public:
  // Asks for the next frame at once; safe from any thread.
  static void Request();
  // Sleeps for at most duration; returns early, and true, once a request came (or had come
  // since the last sleep). Takes the request, so the sleep after it waits again.
  static bool SleepAtMost(std::chrono::duration<double> duration);
};

}  // namespace engine
