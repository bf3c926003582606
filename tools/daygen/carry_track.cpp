#include "tools/daygen/carry_track.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtx/rotate_vector.hpp>
#include <glm/trigonometric.hpp>

#include "tools/daygen/ground_rect.h"
#include "tools/daygen/place_builder.h"
#include "tools/daygen/station_sizes.h"

namespace daygen {
namespace {

constexpr double kBows[] = {2.2, 1.1, 0.0, -1.1, -2.2};  // how far the handles reach sideways
constexpr double kUnloadTurns[] = {0.0, 50.0, -50.0};    // degrees about the box
constexpr double kWallRoom = 1.4;

constexpr double kPostSpacing = 2.5;
constexpr double kPropHeadroom = 0.3;     // between a prop's top and a raised track
constexpr double kStationHeadroom = 2.0;  // a track this high passes over stations

glm::vec3 Flat(const glm::dvec2& point) { return {static_cast<float>(point.x), 0.0f, static_cast<float>(point.y)}; }

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

// The cubic a b c d split at t (de Casteljau): the control points of both halves, 7 in all.
std::vector<glm::vec3> Split(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, float t) {
  const glm::vec3 ab = Lerp(a, b, t), bc = Lerp(b, c, t), cd = Lerp(c, d, t);
  const glm::vec3 abc = Lerp(ab, bc, t), bcd = Lerp(bc, cd, t);
  return {a, ab, abc, Lerp(abc, bcd, t), bcd, cd, d};
}

// The same plan curve in three segments, the middle one raised, with ramps up and down over
// the share `ramp` of the curve at each end.
std::vector<glm::vec3> Raised(const std::vector<glm::vec3>& plan, float ramp) {
  const std::vector<glm::vec3> first = Split(plan[0], plan[1], plan[2], plan[3], ramp);
  const float rest = (1.0f - 2.0f * ramp) / (1.0f - ramp);
  const std::vector<glm::vec3> second = Split(first[3], first[4], first[5], first[6], rest);
  std::vector<glm::vec3> points = {first[0],  first[1],  first[2],  second[0], second[1],
                                   second[2], second[3], second[4], second[5], second[6]};
  const float height = static_cast<float>(CarryTrack::kRaisedHeight);
  for (size_t i = 2; i + 2 < points.size(); ++i) points[i].y = height;
  return points;
}

// The top of a prop: the highest of its parts, each a unit mesh about its position.
double TopOf(const PropKind& kind) {
  double top = 0.0;
  for (const PropPart& part : kind.parts) {
    const double y = part.position.is_array() ? part.position[1].get<double>() : 0.0;
    const double height =
        part.scale.is_number() ? part.scale.get<double>() : (part.scale.is_array() ? part.scale[1].get<double>() : 1.0);
    top = std::max(top, y + height * 0.5);
  }
  return top;
}

}  // namespace

std::vector<const StationPlacement*> CarryTrackRouter::BoxesByDistance(const StationPlacement& carry) const {
  std::vector<const StationPlacement*> boxes;
  for (const StationPlacement& station : day_.stations) {
    if (station.kind == "DustBox") boxes.push_back(&station);
  }
  std::stable_sort(boxes.begin(), boxes.end(), [&](const StationPlacement* a, const StationPlacement* b) {
    return glm::distance(a->at, carry.at) < glm::distance(b->at, carry.at);
  });
  return boxes;
}

std::vector<CarryTrack> CarryTrackRouter::Candidates(const StationPlacement& carry) const {
  std::vector<CarryTrack> candidates;
  // The nearest box first; on the ground first, then raised with long ramps, then short ones;
  // each bowed out most, then less, straight, then bowed in.
  for (const StationPlacement* box : BoxesByDistance(carry)) {
    const glm::dvec2 toHome = carry.at - box->at;
    if (glm::length(toHome) <= CarryTrack::kUnloadDistance * 2.0) continue;
    // The cart stops on the side of the box facing its home, or turned a little either way.
    for (const double turn : kUnloadTurns) {
      const glm::dvec2 unload =
          box->at + glm::rotate(glm::normalize(toHome), glm::radians(turn)) * CarryTrack::kUnloadDistance;
      const glm::dvec2 along = unload - carry.at;
      glm::dvec2 outwards = glm::normalize(glm::dvec2(along.y, -along.x));
      if (glm::dot(outwards, (carry.at + unload) * 0.5) < 0.0) outwards = -outwards;
      for (const float ramp : {0.0f, 0.2f, 0.1f}) {
        for (const double bow : kBows) {
          CarryTrack& track = candidates.emplace_back();
          track.box = box->slot;
          const glm::dvec2 handle = outwards * bow;
          track.points = {glm::vec3(0.0f), Flat(handle), Flat(along + handle), Flat(along)};
          if (ramp > 0.0f) track.points = Raised(track.points, ramp);
          track.samples = engine::SampleBezierPath(track.points, CarryTrack::kSamplesPerSegment);
        }
      }
    }
  }
  return candidates;
}

std::optional<CarryTrack> CarryTrackRouter::Route(const StationPlacement& carry) const {
  for (CarryTrack& track : Candidates(carry)) {
    if (!Blocker(track, carry).empty()) continue;
    PlacePosts(track, carry);
    return std::move(track);
  }
  return std::nullopt;
}

std::string CarryTrackRouter::Blockers(const StationPlacement& carry) const {
  std::string list;
  for (const CarryTrack& track : Candidates(carry)) list += (list.empty() ? "" : ", ") + Blocker(track, carry);
  return list.empty() ? "there is no dust box far enough away" : list;
}

std::string CarryTrackRouter::Blocker(const CarryTrack& track, const StationPlacement& carry) const {
  const PlaceStyle& style = *catalogues_.places.Find(day_.place);
  const GroundRect inside = PlaceBuilder::InsideWalls(day_, style).Grown(-kWallRoom + CarryTrack::kHalfWidth);
  for (const engine::BezierSample& sample : track.samples) {
    const glm::dvec2 at = carry.at + glm::dvec2(sample.position.x, sample.position.z);
    const GroundCircle room{at, CarryTrack::kHalfWidth};
    if (!inside.Contains(room)) return "the wall";
    const double height = sample.position.y;
    for (const PropPlacement& prop : day_.props) {
      const PropKind& kind = *catalogues_.props.Find(prop.kind);
      if (kind.decor || TopOf(kind) + kPropHeadroom < height) continue;
      if (kind.Footprint(prop.at, prop.turn).Overlaps(room)) return prop.where;
    }
    for (const StationPlacement& station : day_.stations) {
      if (&station == &carry || (station.kind == "DustBox" && station.slot == track.box)) continue;
      if (height >= kStationHeadroom) continue;
      if (glm::distance(station.at, at) < room.radius + StationSizes::Clearance(station.kind)) return station.name;
    }
  }
  return "";
}

void CarryTrackRouter::PlacePosts(CarryTrack& track, const StationPlacement& carry) const {
  double next = 0.0;
  for (const engine::BezierSample& sample : track.samples) {
    if (sample.position.y < CarryTrack::kRaisedHeight * 0.5 || sample.distance < next) continue;
    const glm::dvec2 at = carry.at + glm::dvec2(sample.position.x, sample.position.z);
    bool free = true;
    for (const PropPlacement& prop : day_.props) {
      const PropKind& kind = *catalogues_.props.Find(prop.kind);
      if (!kind.decor && kind.Footprint(prop.at, prop.turn).Overlaps(GroundCircle{at, 0.2})) free = false;
    }
    if (!free) continue;
    track.posts.push_back(sample.position);
    next = sample.distance + kPostSpacing;
  }
}

}  // namespace daygen
