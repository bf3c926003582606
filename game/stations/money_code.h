#pragma once
// A money pickup: it rises from where a drop was caught for one second, then chases
// the money counter and pays the day's drop money × 1.2 when it reaches it.
#include "game/stations/flying_pickup.h"

namespace washday {

class MoneyCode : public FlyingPickup {
 public:
  static constexpr int STATUS_UP = 1000;

  // Places the pickup at _vec and starts its rise.
  void Init(const glm::vec3& _vec);
  // Rises toward 2.5 units above where it stands, for one second.
  void Up();
  // Starts chasing the money counter.
  void Stick();

 protected:
  void RunPhase() override;
  float SmoothingFrames() const override { return 7.5f; }

 private:
  void Pay();
};

}  // namespace washday
