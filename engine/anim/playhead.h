#pragma once
// How far a clip has played and how fast it goes, shared by animation states and
// animator states.

namespace engine {

struct Playhead {
  float time = 0.0f;   // seconds of playing time; keeps growing across loops
  float speed = 1.0f;  // 1 is the clip's own pace

  // The stretch of playing time one frame covers.
  struct Step {
    float from = 0.0f;
    float to = 0.0f;
    bool includeFrom = false;  // events exactly at `from` count too
  };

  // Moves on by dt × speed × rate. The first step after a Restart stays at the
  // restart time, so that frame shows exactly the requested point and its events.
  Step Advance(float dt, float rate = 1.0f);
  // Jumps to a playing time (for a restart from the beginning, 0).
  void Restart(float at);
  bool restarted() const { return restarted_; }

 private:
  bool restarted_ = true;
};

}  // namespace engine
