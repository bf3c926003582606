#pragma once
// Where the player can walk in a day's place: a grid of quarter-unit cells
// inside the walls, less what the props' colliders and the dust boxes' bodies
// block for a body of the player's radius, flooded from where the player starts.
#include <glm/vec2.hpp>
#include <vector>

#include "tools/daygen/day_description.h"
#include "tools/daygen/ground_rect.h"
#include "tools/daygen/place_styles.h"
#include "tools/daygen/prop_catalogue.h"

namespace daygen {

class Reachability {
 public:
  static constexpr double kCell = 0.25;
  static constexpr double kPlayerRadius = 0.4;

  Reachability(const DayDescription& day, const PropCatalogue& catalogue, const PlaceStyle& style,
               const glm::dvec2& start);

  // Whether the player can come within `reach` of the point.
  bool Reaches(const glm::dvec2& point, double reach) const;

 private:
  bool Blocked(const glm::dvec2& point, const DayDescription& day, const PropCatalogue& catalogue) const;
  void Flood(size_t start);
  glm::dvec2 CellCentre(size_t column, size_t row) const;

  GroundRect inside_;
  size_t columns_ = 0;
  size_t rows_ = 0;
  std::vector<char> free_;
  std::vector<char> reached_;
};

}  // namespace daygen
