#pragma once
// Frame timing of the runtime, read by components through World::time().

namespace engine {

struct Time {
  float deltaTime = 0.0f;          // scaled seconds of this frame
  float unscaledDeltaTime = 0.0f;  // wall (or fixed-step) seconds of this frame
  double time = 0.0;               // scaled seconds since start
  double unscaledTime = 0.0;       // unscaled seconds since start
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;          // length of one physics step
  float maximumDeltaTime = 1.0f / 3.0f;  // longest frame the fixed steps catch up on
  double fixedTime = 0.0;                // scaled time of the last fixed step
  bool inFixedStep = false;              // true while FixedUpdate and physics run
  long frameCount = 0;
  int targetFrameRate = 30;  // frames per second the main loop paces to; <= 0 runs free
  bool vsync = false;
};

}  // namespace engine
