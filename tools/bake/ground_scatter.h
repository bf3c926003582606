#pragma once
// A day's scatter program over its ground: circle points on a staggered grid
// that covers the ground inside its edges and mostly away from the stations,
// spaced so that the day's patches cover it evenly, and the calls that drop
// them. The kinds come in the day's shares, tiers in bands from the near side
// (where the player starts) to the far one, sizes mixed within each band, so
// stubborn dirt waits further in.
#include <glm/vec2.hpp>
#include <vector>

#include "game/cleaning/scatter_call.h"
#include "tools/bake/day_dirt.h"
#include "tools/bake/day_ground.h"

namespace bake {

struct GroundBounds {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
};

struct ScatterPlan {
  std::vector<glm::vec2> points;  // circle points, in the order the calls visit them
  std::vector<washday::ScatterCall> calls;
  float radius = 0.0f;
};

class GroundScatter {
 public:
  static constexpr float kEdgeMargin = 0.8f;  // between a circle and the ground's edge, where the walls stand
  static constexpr float kPatchesPerCircle = 8.0f;
  static constexpr float kMinSpacing = 2.5f;
  static constexpr float kMaxSpacing = 4.5f;

  // Throws BakeError when no circle fits on the ground.
  static ScatterPlan Plan(const GroundBounds& ground, const std::vector<KeepOut>& keepOuts, const DayDirt& dirt);

 private:
  static std::vector<glm::vec2> Points(const GroundBounds& ground, const std::vector<KeepOut>& keepOuts, float spacing,
                                       float radius);
  static std::vector<int> Labels(const DayDirt& dirt);
};

}  // namespace bake
