#pragma once
// Plan-view shapes on the ground (x, z): a prop's footprint or the walkable
// area inside the walls as an axis-aligned rectangle, a station's clearance as
// a circle.
#include <glm/vec2.hpp>

namespace daygen {

struct GroundCircle {
  glm::dvec2 centre{0.0};
  double radius = 0.0;
};

struct GroundRect {
  glm::dvec2 min{0.0};
  glm::dvec2 max{0.0};

  // The rectangle of half extents `half` around centre.
  static GroundRect Around(const glm::dvec2& centre, const glm::dvec2& half) { return {centre - half, centre + half}; }
  // Grown (or, for a negative margin, shrunk) by margin on every side.
  GroundRect Grown(double margin) const { return {min - margin, max + margin}; }

  bool Contains(const glm::dvec2& point) const;
  bool Contains(const GroundRect& other) const;
  bool Contains(const GroundCircle& circle) const;
  // Whether the two share more than an edge.
  bool Overlaps(const GroundRect& other) const;
  bool Overlaps(const GroundCircle& circle) const;
  // From the point to the nearest point of the rectangle; 0 inside.
  double DistanceTo(const glm::dvec2& point) const;
};

}  // namespace daygen
