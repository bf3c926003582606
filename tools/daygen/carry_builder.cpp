/*
 * Writes a carry station as JSON scene objects that all stand at its home point. The slot number
 * ties them together, since the cart's follower refers to its path by the track object's name.
 * Control points, samples and posts are relative to that home, so the rails hang under the track
 * object without any offset. Sleepers and rails follow the sampled curve rather than the control
 * points, so the track must arrive with its samples and posts filled in.
 */
#include "tools/daygen/carry_builder.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "tools/daygen/station_builder.h"

namespace daygen {
namespace {

constexpr double kSleeperSpacing = 0.8;
constexpr int kSamplesPerRail = 4;   // one rail piece spans this many samples
// The rails lie 0.9 apart, and a sleeper 1.3 wide reaches 0.2 past the middle of each.
constexpr double kRailGauge = 0.45;  // from the middle of the track to each rail
constexpr const char* kRailColor = "#8A8F98";
constexpr const char* kSleeperColor = "#7A5230";

// Degrees about the vertical, 0 along +z and 90 along +x.
double YawOf(const glm::dvec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }
// Degrees the direction climbs above the ground.
double PitchOf(const glm::dvec3& direction) {
  return glm::degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)));
}

glm::dvec3 At(const engine::BezierSample& sample) { return glm::dvec3(sample.position); }

Json Box(const std::string& name, const glm::dvec3& at, double yaw, const glm::dvec3& scale, const char* color) {
  Json piece = SceneJson::Object(name, at, yaw, scale);
  SceneJson::AddComponent(piece, SceneJson::MeshRenderer("box", color, false));
  return piece;
}

}  // namespace

std::vector<Json> CarryBuilder::Objects(const StationPlacement& carry, const CarryTrack& track) {
  return {Cart(carry, track), Zone(carry), Track(carry, track)};
}

Json CarryBuilder::Cart(const StationPlacement& carry, const CarryTrack& track) {
  Json cart = {{"prefab", kCartPrefab}};
  // On a bowed track the first handle gives the direction the curve leaves in: (2.2, 0, 0) turns
  // the cart to 90.
  cart.update(SceneJson::Object(carry.name, {carry.at.x, 0.0, carry.at.y}, YawOf(glm::dvec3(track.points[1]))));
  SceneJson::AddComponent(cart, {{"type", "CarryCode"}, {"index", carry.slot}, {"finish_dust_box_index", track.box}});
  // The path name must match the one Track gives its object.
  SceneJson::AddComponent(cart, {{"type", "PathFollowerCode"},
                                 {"pathCreator", "CarryTrack" + std::to_string(carry.slot)},
                                 {"finishTravelled", SceneJson::Number(track.length())}});
  return cart;
}

Json CarryBuilder::Zone(const StationPlacement& carry) {
  Json zone = {{"prefab", kZonePrefab}};
  zone.update(SceneJson::Object("CarryZone" + std::to_string(carry.slot), {carry.at.x, 0.0, carry.at.y},
                                StationBuilder::FacingCentre(carry.at)));
  SceneJson::AddComponent(zone, {{"type", "CarryTriggerCode"}, {"index", carry.slot}});
  return zone;
}

Json CarryBuilder::Track(const StationPlacement& carry, const CarryTrack& track) {
  Json object = SceneJson::Object("CarryTrack" + std::to_string(carry.slot), {carry.at.x, 0.0, carry.at.y});
  Json points = Json::array();
  for (const glm::vec3& point : track.points) points.push_back(SceneJson::Vector(glm::dvec3(point)));
  SceneJson::AddComponent(object, {{"type", "BezierPath"}, {"points", points}});
  SceneJson::AddChild(object, Rails(track));
  return object;
}

// Sleepers across the track at even spacing and two rails along it, in short straight pieces.
Json CarryBuilder::Rails(const CarryTrack& track) {
  Json rails = SceneJson::Object("Rails", glm::dvec3(0.0));
  const auto& samples = track.samples;
  double nextSleeper = 0.2;
  int sleeper = 0;
  for (size_t i = 0; i + 1 < samples.size(); ++i) {
    const glm::dvec3 a = At(samples[i]), b = At(samples[i + 1]);
    // With a length of 5 the sleepers lie at 0.2, 1.0, 1.8, 2.6, 3.4 and 4.2; the next, at 5.0, is
    // past the 4.9 limit.
    while (nextSleeper <= samples[i + 1].distance && nextSleeper < track.length() - 0.1) {
      // Earlier passes used up every sleeper up to samples[i], so the two distances differ here
      // and the division holds.
      const double t = (nextSleeper - samples[i].distance) / (samples[i + 1].distance - samples[i].distance);
      const glm::dvec3 at = a + (b - a) * t + glm::dvec3(0.0, 0.03, 0.0);
      Json piece = Box("Sleeper" + std::to_string(sleeper++), at, 0.0, {1.3, 0.06, 0.2}, kSleeperColor);
      piece["rotation"] = SceneJson::Vector({-PitchOf(b - a), YawOf(b - a), 0.0});
      SceneJson::AddChild(rails, std::move(piece));
      nextSleeper += kSleeperSpacing;
    }
  }
  int piece = 0;
  for (size_t i = 0; i + 1 < samples.size(); i += kSamplesPerRail) {
    // The last piece may be shorter: 10 samples give pieces 0-4, 4-8 and 8-9.
    const size_t j = std::min(i + kSamplesPerRail, samples.size() - 1);
    const glm::dvec3 a = At(samples[i]), b = At(samples[j]);
    const glm::dvec3 direction = glm::normalize(b - a);
    // Level and square to the track; normalised again because a climbing direction has a shorter
    // level part.
    const glm::dvec3 side = glm::normalize(glm::dvec3(direction.z, 0.0, -direction.x));
    for (const double offset : {-kRailGauge, kRailGauge}) {
      // Rails span 0.05 to 0.11 above the curve, sinking 0.01 into sleepers whose tops are at
      // 0.06.
      const glm::dvec3 middle = (a + b) * 0.5 + side * offset + glm::dvec3(0.0, 0.08, 0.0);
      Json rail =
          Box("Rail" + std::to_string(piece++), middle, 0.0, {0.08, 0.06, glm::distance(a, b) + 0.03}, kRailColor);
      rail["rotation"] = SceneJson::Vector({-PitchOf(direction), YawOf(direction), 0.0});
      SceneJson::AddChild(rails, std::move(rail));
    }
  }
  int post = 0;
  for (const glm::vec3& top : track.posts) {
    // Each post is a point on the curve, so a box centred at half its height reaches from the
    // ground to the track.
    const glm::dvec3 at(top.x, top.y * 0.5, top.z);
    SceneJson::AddChild(rails, Box("Post" + std::to_string(post++), at, 0.0, {0.16, top.y, 0.16}, kRailColor));
  }
  return rails;
}

}  // namespace daygen
