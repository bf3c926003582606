#pragma once
// Whether a day description makes a playable place: every prop and station
// inside the walls, props apart from each other and off the stations, each
// dust box with open ground where it throws its drops, the player's start
// start clear, and every station and energy put point within the player's reach.
#include <string>
#include <vector>

#include "tools/daygen/day_description.h"
#include "tools/daygen/day_scene.h"

namespace daygen {

class LayoutCheck {
 public:
  explicit LayoutCheck(const Catalogues& catalogues)
      : catalogues_(catalogues), catalogue_(catalogues.props), styles_(catalogues.places), start_(catalogues.start) {}

  // Every problem found, each naming the file and the members involved; empty when the day is fine.
  std::vector<std::string> Problems(const DayDescription& day) const;
  // The name of the first prop whose footprint the circle overlaps; empty for none.
  std::string PropUnder(const DayDescription& day, const GroundCircle& circle) const;

 private:
  void CheckProps(const DayDescription& day, const PlaceStyle& style, std::vector<std::string>& problems) const;
  void CheckStations(const DayDescription& day, const PlaceStyle& style, std::vector<std::string>& problems) const;
  void CheckEnergy(const DayDescription& day, const PlaceStyle& style, std::vector<std::string>& problems) const;
  void CheckReach(const DayDescription& day, const PlaceStyle& style, std::vector<std::string>& problems) const;

  const Catalogues& catalogues_;
  const PropCatalogue& catalogue_;
  const PlaceStyles& styles_;
  glm::dvec2 start_;
};

}  // namespace daygen
