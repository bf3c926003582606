/*
 * Tests a day description against the catalogues and collects readable problems instead of
 * stopping at the first. The stages depend on each other: the place style gives the walls, the
 * prop stage proves that each prop kind exists, and the station and energy stages then look those
 * kinds up without testing. Walking distance is examined last, on a layout that has passed the
 * rest. Rooms are circles on the ground, compared with prop footprints and with each other.
 */
#include "tools/daygen/layout_check.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "tools/daygen/carry_track.h"
#include "tools/daygen/place_builder.h"
#include "tools/daygen/reachability.h"
#include "tools/daygen/station_builder.h"
#include "tools/daygen/station_sizes.h"

namespace daygen {
namespace {

std::string PropName(const PropPlacement& prop) { return prop.where + " (" + prop.kind + ")"; }

std::string StationName(const StationPlacement& station) { return station.where + " (" + station.name + ")"; }

// Where a dust box's drops land: in front of it, which is towards the middle of the place.
glm::dvec2 DropPoint(const StationPlacement& box) {
  // Yaw 0 looks along +z and 90 degrees along +x, hence sine for x and cosine for z.
  const double yaw = glm::radians(StationBuilder::FacingCentre(box.at));
  return box.at + StationSizes::kDropReach * glm::dvec2(std::sin(yaw), std::cos(yaw));
}

}  // namespace

std::vector<std::string> LayoutCheck::Problems(const DayDescription& day) const {
  std::vector<std::string> problems;
  const PlaceStyle* style = styles_.Find(day.place);
  // Without a style there is no wall thickness, so nothing further can be measured.
  if (!style) return {day.source + ": place \"" + day.place + "\" is not a kind of place in places.json"};
  CheckProps(day, *style, problems);
  if (!problems.empty()) return problems;  // the checks below need every prop's kind
  CheckStations(day, *style, problems);
  CheckEnergy(day, *style, problems);
  // Reach is left out while other problems stand, so its messages can first appear once those are
  // solved.
  if (problems.empty()) CheckReach(day, *style, problems);
  return problems;
}

void LayoutCheck::CheckProps(const DayDescription& day, const PlaceStyle& style,
                             std::vector<std::string>& problems) const {
  const GroundRect inside = PlaceBuilder::InsideWalls(day, style);
  for (size_t i = 0; i < day.props.size(); ++i) {
    const PropPlacement& prop = day.props[i];
    const PropKind* kind = catalogue_.Find(prop.kind);
    if (!kind) {
      problems.push_back(day.source + ": " + prop.where + " is a \"" + prop.kind +
                         "\", which props.json does not have");
      // The footprint comes from the kind, so an unknown prop gets this one message and no others.
      continue;
    }
    const GroundRect footprint = kind->Footprint(prop.at, prop.turn);
    if (!inside.Contains(footprint))
      problems.push_back(day.source + ": " + PropName(prop) + " is not inside the walls");
    // Decor must be inside the walls like other props, but may overlap props and the player's
    // start.
    if (kind->decor) continue;
    if (footprint.Overlaps(GroundCircle{start_, StationSizes::kStart})) {
      problems.push_back(day.source + ": " + PropName(prop) + " stands where the player starts");
    }
    // Looking back at earlier props reports each overlapping pair once, under the later prop.
    for (size_t j = 0; j < i; ++j) {
      const PropKind* other = catalogue_.Find(day.props[j].kind);
      // The earlier prop may itself be of an unknown kind; it has been reported already and is
      // passed over here.
      if (other && !other->decor && footprint.Overlaps(other->Footprint(day.props[j].at, day.props[j].turn))) {
        problems.push_back(day.source + ": " + PropName(prop) + " overlaps " + PropName(day.props[j]));
      }
    }
  }
}

void LayoutCheck::CheckStations(const DayDescription& day, const PlaceStyle& style,
                                std::vector<std::string>& problems) const {
  const GroundRect inside = PlaceBuilder::InsideWalls(day, style);
  for (size_t i = 0; i < day.stations.size(); ++i) {
    const StationPlacement& station = day.stations[i];
    // The room a station needs depends on its kind, and the whole circle has to fit between the
    // walls.
    const GroundCircle room{station.at, StationSizes::Clearance(station.kind)};
    if (!inside.Contains(room))
      problems.push_back(day.source + ": " + StationName(station) + " is not inside the walls");
    if (const std::string prop = PropUnder(day, room); !prop.empty()) {
      problems.push_back(day.source + ": " + StationName(station) + " overlaps " + prop);
    }
    for (size_t j = 0; j < i; ++j) {
      const StationPlacement& other = day.stations[j];
      // Two rooms may touch but not overlap: with clearances of 1 and 1.5, centres 2.5 apart pass
      // and 2.4 apart fail.
      if (glm::distance(station.at, other.at) < room.radius + StationSizes::Clearance(other.kind)) {
        problems.push_back(day.source + ": " + StationName(station) + " is too close to " + StationName(other));
      }
    }
    // The router takes the whole day because a track has to end at one of its dust boxes and get
    // past what stands between. A route that comes back empty is the failure, and Blockers then
    // names what is in the way.
    if (const CarryTrackRouter tracks(day, catalogues_); station.kind == "Carry" && !tracks.Route(station)) {
      problems.push_back(day.source + ": " + StationName(station) + " has no clear track to a dust box (" +
                         tracks.Blockers(station) + " in the way)");
    }
    // What follows concerns the landing area of the drops, which lies apart from the box's own
    // room and so needs its own test against walls and props.
    if (station.kind != "DustBox") continue;
    const GroundCircle drops{DropPoint(station), StationSizes::kDropArea};
    if (!inside.Contains(drops) || !PropUnder(day, drops).empty()) {
      problems.push_back(day.source + ": " + StationName(station) + " throws its drops onto ground that is not open");
    }
  }
}

void LayoutCheck::CheckEnergy(const DayDescription& day, const PlaceStyle& style,
                              std::vector<std::string>& problems) const {
  const GroundRect inside = PlaceBuilder::InsideWalls(day, style);
  for (size_t point = 0; point < day.energy.size(); ++point) {
    const GroundCircle room{day.energy[point], StationSizes::kEnergyPoint};
    // Energy points have no name of their own, so messages use their index in the list, counted
    // from 0.
    const std::string name = day.source + ": energy[" + std::to_string(point) + "]";
    if (!inside.Contains(room)) problems.push_back(name + " is not inside the walls");
    if (const std::string prop = PropUnder(day, room); !prop.empty()) problems.push_back(name + " overlaps " + prop);
    for (const StationPlacement& station : day.stations) {
      // The same rule as between two stations, with the fixed radius of an energy point on one
      // side.
      if (glm::distance(room.centre, station.at) < room.radius + StationSizes::Clearance(station.kind)) {
        problems.push_back(name + " is too close to " + StationName(station));
      }
    }
  }
}

void LayoutCheck::CheckReach(const DayDescription& day, const PlaceStyle& style,
                             std::vector<std::string>& problems) const {
  // One search from the player's start answers for all stations and energy points below.
  const Reachability walk(day, catalogue_, style, start_);
  for (const StationPlacement& station : day.stations) {
    // The player's body reaching into the station's room is enough to touch its trigger.
    if (!walk.Reaches(station.at, StationSizes::Clearance(station.kind) + Reachability::kPlayerRadius)) {
      problems.push_back(day.source + ": " + StationName(station) + " cannot be reached from the start");
    }
  }
  for (size_t point = 0; point < day.energy.size(); ++point) {
    // As with stations, it is enough for the edge of the player's body to get into the point's
    // circle.
    if (!walk.Reaches(day.energy[point], StationSizes::kEnergyPoint + Reachability::kPlayerRadius)) {
      problems.push_back(day.source + ": energy[" + std::to_string(point) + "] cannot be reached from the start");
    }
  }
}

// Decor does not count, and neither does a prop that merely touches the circle. The result of Find
// is dereferenced untested, so the day's prop kinds must be known to exist before this is called;
// Problems ensures that by returning early after CheckProps.
std::string LayoutCheck::PropUnder(const DayDescription& day, const GroundCircle& circle) const {
  for (const PropPlacement& prop : day.props) {
    const PropKind& kind = *catalogue_.Find(prop.kind);
    if (!kind.decor && kind.Footprint(prop.at, prop.turn).Overlaps(circle)) return PropName(prop);
  }
  return "";
}

}  // namespace daygen
