#pragma once
// The track of a carry station's cart: a bezier from the cart's home to the
// unloading point beside a dust box (the nearest it can reach), bowed towards the outside of the
// place, straight, or bowed inwards, on the ground or raised on posts over the
// props, whichever first keeps clear of the walls, the props and the other
// stations. The game samples the same curve the same way.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/bezier_curve.h"
#include "tools/daygen/day_scene.h"

namespace daygen {

struct CarryTrack {
  static constexpr int kSamplesPerSegment = 48;   // as the game's BezierPath
  static constexpr double kUnloadDistance = 2.4;  // from the dust box's centre to the cart's stop
  static constexpr double kHalfWidth = 0.75;      // of the cart and its rails, kept clear

  static constexpr double kRaisedHeight = 2.4;  // of a track lifted over the props in its way

  int box = 0;                    // the dust box slot the cart unloads into
  std::vector<glm::vec3> points;  // the control points, relative to the cart's home
  std::vector<engine::BezierSample> samples;
  std::vector<glm::vec3> posts;  // the feet of the posts holding a raised track up
  float length() const { return samples.empty() ? 0.0f : samples.back().distance; }
};

class CarryTrackRouter {
 public:
  CarryTrackRouter(const DayDescription& day, const Catalogues& catalogues) : day_(day), catalogues_(catalogues) {}

  // The first clear track of a carry station; nothing when the day has no dust box or no
  // candidate is clear.
  std::optional<CarryTrack> Route(const StationPlacement& carry) const;
  // What stands in the way of each candidate track, for the message when none is clear.
  std::string Blockers(const StationPlacement& carry) const;

 private:
  std::vector<const StationPlacement*> BoxesByDistance(const StationPlacement& carry) const;
  std::vector<CarryTrack> Candidates(const StationPlacement& carry) const;
  // Posts under the raised part of a track, where the ground below is free.
  void PlacePosts(CarryTrack& track, const StationPlacement& carry) const;
  // The wall, prop or station in the way of a track; empty when it is clear.
  std::string Blocker(const CarryTrack& track, const StationPlacement& carry) const;

  const DayDescription& day_;
  const Catalogues& catalogues_;
};

}  // namespace daygen
