#pragma once
// A handle to one tween of the Tweens system. It stays safe to use after the
// tween has ended: every operation on a finished or killed tween does nothing.
#include <cstdint>
#include <functional>

#include "engine/anim/ease.h"

namespace engine {

class Tween {
 public:
  Tween() = default;  // no tween

  // Set up right after starting, in a chain: tweens.MoveY(t, 1.2f, 1.0f).SetEase(Ease::OutSine);
  Tween& SetEase(Ease ease);
  // Waits this many scaled seconds before moving; the start value is read when it starts.
  Tween& SetDelay(float seconds);
  // Called once when the tween reaches its end (not when it is killed where it stands,
  // nor when its object is destroyed).
  Tween& OnComplete(std::function<void()> callback);

  // Stops the tween where it stands; with complete, it jumps to its end and calls OnComplete.
  void Kill(bool complete = false);
  // Whether it is still waiting or moving.
  bool IsActive() const;

 private:
  friend class Tweens;
  explicit Tween(uint64_t id) : id_(id) {}
  uint64_t id_ = 0;
};

}  // namespace engine
