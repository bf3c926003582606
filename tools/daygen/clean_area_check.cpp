/*
 * Tests each clean area as a circle on the ground against the day's walls, its contents and the
 * other areas, and collects messages instead of stopping at the first. A separate pass compares
 * the plan's day numbers with the described days. Kinds and places are looked up without a null
 * check, so both must already have been validated.
 */
#include "tools/daygen/clean_area_check.h"

#include <glm/geometric.hpp>

#include "tools/daygen/place_builder.h"
#include "tools/daygen/station_sizes.h"

namespace daygen {

std::vector<std::string> CleanAreaCheck::Problems(const DayDescription& day) const {
  std::vector<std::string> problems;
  const GroundRect inside = PlaceBuilder::InsideWalls(day, *catalogues_.places.Find(day.place));
  const std::vector<CleanAreaPlacement>& areas = catalogues_.cleanAreas.For(day.day);
  for (size_t i = 0; i < areas.size(); ++i) {
    const GroundCircle room{areas[i].at, catalogues_.cleanAreas.Find(areas[i].kind)->room};
    if (!inside.Contains(room)) problems.push_back(areas[i].where + " is not inside the walls of " + day.source);
    // Clash reports only the first thing hit, so an area over two props yields one message until
    // it is moved.
    if (const std::string clash = Clash(day, room); !clash.empty()) {
      problems.push_back(areas[i].where + " overlaps " + clash + " of " + day.source);
    }
    // Looking only at earlier areas reports each overlapping pair once.
    for (size_t j = 0; j < i; ++j) {
      // Touching is allowed: rooms of 1.0 and 0.5 may have their centres exactly 1.5 apart.
      if (glm::distance(room.centre, areas[j].at) < room.radius + catalogues_.cleanAreas.Find(areas[j].kind)->room) {
        problems.push_back(areas[i].where + " overlaps " + areas[j].where);
      }
    }
  }
  return problems;
}

std::vector<std::string> CleanAreaCheck::DaysMissing(const std::vector<DayDescription>& days) const {
  std::vector<std::string> problems;
  // Catches areas planned for a day that would never be built.
  for (int planned : catalogues_.cleanAreas.Days()) {
    bool described = false;
    for (const DayDescription& day : days) described = described || day.day == planned;
    if (!described) problems.push_back("clean_areas.json: day " + std::to_string(planned) + " has no description");
  }
  return problems;
}

// The first prop, station, energy put point or the start that the room overlaps; empty for none.
std::string CleanAreaCheck::Clash(const DayDescription& day, const GroundCircle& room) const {
  if (std::string prop = layout_.PropUnder(day, room); !prop.empty()) return prop;
  for (const StationPlacement& station : day.stations) {
    if (glm::distance(room.centre, station.at) < room.radius + StationSizes::Clearance(station.kind)) {
      return station.where + " (" + station.name + ")";
    }
  }
  for (size_t point = 0; point < day.energy.size(); ++point) {
    if (glm::distance(room.centre, day.energy[point]) < room.radius + StationSizes::kEnergyPoint) {
      return "energy[" + std::to_string(point) + "]";
    }
  }
  if (glm::distance(room.centre, catalogues_.start) < room.radius + StationSizes::kStart) return "the player's start";
  return "";
}

}  // namespace daygen
