#pragma once
// One day's scene file "day" + n, built from its description: the place, its
// props, its stations and its energy put points, in that order.
#include <glm/vec2.hpp>
#include <string>

#include "tools/daygen/clean_area_plan.h"
#include "tools/daygen/day_description.h"
#include "tools/daygen/place_styles.h"
#include "tools/daygen/prop_catalogue.h"
#include "tools/daygen/scene_json.h"
#include "tools/daygen/station_prefabs.h"

namespace daygen {

// What every description is built with: the prop and place catalogues, the station
// prefabs, where the game scene puts the player ([x, z]), which every day keeps clear,
// and the clean areas of the days.
struct Catalogues {
  PropCatalogue props;
  PlaceStyles places;
  StationPrefabs stations;
  glm::dvec2 start{0.0};
  CleanAreaPlan cleanAreas;
};

class DayScene {
 public:
  // The scene's name: "day" + the day number.
  static std::string Name(const DayDescription& day) { return "day" + std::to_string(day.day); }

  // The scene file's content; the description must have passed LayoutCheck.
  static Json Build(const DayDescription& day, const Catalogues& catalogues);
  // The same, as the text written to assets/scenes.
  static std::string Text(const DayDescription& day, const Catalogues& catalogues);
};

}  // namespace daygen
