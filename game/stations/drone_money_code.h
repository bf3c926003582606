#pragma once
// A coin of the reward drone: it spreads out from the drone's centre for one second,
// spinning, then chases the money counter and pays its own amount there.
#include "game/stations/flying_pickup.h"

namespace washday {

class DroneMoneyCode : public FlyingPickup {
 public:
  static constexpr int STATUS_SPREAD = 1000;

  int _amount = 0;
  glm::vec3 _position{0.0f};
  glm::vec3 _spreadTarget{0.0f};
  glm::vec3 _rotateAngle{0.0f};

  // Places the coin at position and aims its spread 2 to 3 units away from center.
  void Init(const glm::vec3& position, const glm::vec3& center, int amount);
  // Starts chasing the money counter.
  void Stick();

 protected:
  void RunPhase() override;
  float SmoothingFrames() const override { return 7.5f; }

 private:
  void Spread();
};

}  // namespace washday
