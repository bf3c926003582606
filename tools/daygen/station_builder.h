#pragma once
// The stations of a day, each a root object with the name the game finds it
// by ("Client", "DustBox0", "Boost1" …) turned to face the middle of the place,
// and the root "EnergyPutPoints" with its children "0" … "7". A station kind
// with a prefab in StationPrefabs is an instance of it with its slot (and a
// boost's kind) set; any other is an empty object.
#include "tools/daygen/day_description.h"
#include "tools/daygen/scene_json.h"
#include "tools/daygen/station_prefabs.h"

namespace daygen {

class StationBuilder {
 public:
  explicit StationBuilder(const StationPrefabs& prefabs) : prefabs_(prefabs) {}

  Json Station(const StationPlacement& station) const;
  Json EnergyPutPoints(const DayDescription& day) const;

  // Degrees about the vertical that turn an object at `at` to face the origin.
  static double FacingCentre(const glm::dvec2& at);

 private:
  // An object of the given name, an instance of the kind's prefab when there is one.
  Json Placed(const std::string& kind, const std::string& name, const glm::dvec3& position, double yaw) const;
  void SetSlot(Json& object, const std::string& kind, int slot, const std::string& boostKind) const;

  const StationPrefabs& prefabs_;
};

}  // namespace daygen
