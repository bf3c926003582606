/*
 * Containment, overlap and distance tests on plan-view rectangles, where a shared edge counts as
 * contained but not as overlapping.
 */
#include "tools/daygen/ground_rect.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace daygen {

bool GroundRect::Contains(const glm::dvec2& point) const {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool GroundRect::Contains(const GroundRect& other) const { return Contains(other.min) && Contains(other.max); }

// A rectangle from -5 to 5 holds a circle of radius 2 when its centre is between -3 and 3.
bool GroundRect::Contains(const GroundCircle& circle) const { return Grown(-circle.radius).Contains(circle.centre); }

bool GroundRect::Overlaps(const GroundRect& other) const {
  return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

bool GroundRect::Overlaps(const GroundCircle& circle) const { return DistanceTo(circle.centre) < circle.radius; }

// Clamping gives the nearest point: for (5, 6) and a rectangle from (0, 0) to (2, 2) that is (2,
// 2), at distance 5.
double GroundRect::DistanceTo(const glm::dvec2& point) const {
  return glm::length(point - glm::clamp(point, min, max));
}

}  // namespace daygen
