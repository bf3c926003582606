#pragma once
// A drop of mud thrown by a dust box: it flies onto the ground and lies there until
// the player comes within 2.5 units, then flies into the player and becomes money.
#include "game/stations/flying_pickup.h"

namespace washday {

class DropCode : public FlyingPickup {
 public:
  static constexpr int STATUS_THROW = 1000;

  // Places the drop at _vec and throws it toward a point within 1 of _vecTarget in x and z.
  void Init(const glm::vec3& _vec, const glm::vec3& _vecTarget);
  // Launches the drop's rigid body at 45 degrees so that it comes down at _vecTarget.
  void Throw(const glm::vec3& _vec, const glm::vec3& _vecTarget);
  // Starts the flight to where the player's body is now.
  void Stick();

 protected:
  void RunPhase() override;
  float SmoothingFrames() const override { return 10.0f; }
};

}  // namespace washday
