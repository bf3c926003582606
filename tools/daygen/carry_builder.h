#pragma once
// The objects of a carry station: the cart "Carry" + slot (an instance of its
// prefab, told its slot, its dust box and its track), the zone "CarryZone" + slot
// in front of the cart's home, and the track "CarryTrack" + slot with the rails
// laid along it. All three stand at the cart's home, which the dirt keeps clear of.
#include "tools/daygen/carry_track.h"
#include "tools/daygen/scene_json.h"

namespace daygen {

class CarryBuilder {
 public:
  static constexpr const char* kCartPrefab = "stations/Carry";
  static constexpr const char* kZonePrefab = "stations/CarryZone";

  // The cart, its zone and its track; throws DescriptionError when the station has no clear track.
  static std::vector<Json> Objects(const StationPlacement& carry, const CarryTrack& track);

 private:
  static Json Cart(const StationPlacement& carry, const CarryTrack& track);
  static Json Zone(const StationPlacement& carry);
  static Json Track(const StationPlacement& carry, const CarryTrack& track);
  static Json Rails(const CarryTrack& track);
};

}  // namespace daygen
