#pragma once
// The place itself: the "SafeZone" ground with its collider, the wider ground
// around it, the four walls that close it, and the row of houses behind the
// far wall when the place's style has one.
#include "tools/daygen/day_description.h"
#include "tools/daygen/ground_rect.h"
#include "tools/daygen/place_styles.h"
#include "tools/daygen/scene_json.h"

namespace daygen {

class PlaceBuilder {
 public:
  PlaceBuilder(const DayDescription& day, const PlaceStyle& style) : day_(day), style_(style) {}

  // The ground the player walks on and the dirt lies on, between the walls' inner faces.
  static GroundRect InsideWalls(const DayDescription& day, const PlaceStyle& style);

  Json Ground() const;
  Json Surroundings() const;
  Json Walls() const;
  // Null when the style has no backdrop.
  Json Backdrop() const;
  // The place's sun and sky over the game's light; null when the style sets none.
  Json Lighting() const;

 private:
  Json Wall(const std::string& name, const glm::dvec3& position, const glm::dvec3& scale) const;
  Json House(size_t index, double x, double width) const;

  const DayDescription& day_;
  const PlaceStyle& style_;
};

}  // namespace daygen
