#pragma once
// An energy item (a wrench) lying at one of the day's put points: when the player
// comes within 2.5 units it flies into the player and is booked as collected.
#include "game/stations/flying_pickup.h"

namespace washday {

class EnergyCode : public FlyingPickup {
 public:
  static constexpr int STATUS_ACTIVE = 1000;
  static constexpr int TYPE_ENERGY_YELLOW_BOLT = 0;
  static constexpr int PUT_POINT_MAX = 8;

  int type = -1;
  int put = -1;

  // The path of put point i: "EnergyPutPoints/" + i.
  static std::string PutPointPath(int point);

  // Hides the marker meshes of the day's put points.
  void Start() override;
  // Moves the item to put point _put and arms it.
  void Init(int _put, int _type);
  // Re-arms the item: it waits for the player again.
  void Active();
  // Starts the flight to where the player's body is now.
  void Stick();

 protected:
  void RunPhase() override;
  float SmoothingFrames() const override { return 10.0f; }
};

}  // namespace washday
