#pragma once
// Signed distances to the flat shapes the icons are drawn from, in the picture's own
// units (0 … 1 across, y down): negative inside, positive outside. Shapes combine by
// union, cut and outline, so one description gives both a fill and its border.
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace icons {

using Shape = std::function<float(glm::vec2)>;

Shape Circle(glm::vec2 centre, float radius);
// An ellipse by its half axes (an approximation of the distance, exact on the axes).
Shape Ellipse(glm::vec2 centre, glm::vec2 half);
// A box by its half size, turned by angle degrees about its centre, with rounded corners.
Shape Box(glm::vec2 centre, glm::vec2 half, float angle = 0.0f, float radius = 0.0f);
// A line from a to b with round ends of the given radius.
Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
// A closed polygon through the points, in either winding.
Shape Polygon(std::vector<glm::vec2> points);

Shape Union(std::vector<Shape> shapes);
// a without b.
Shape Cut(Shape a, Shape b);
// Only where both are.
Shape Both(Shape a, Shape b);
// A band of the given half width along the shape's edge.
Shape Outline(Shape shape, float halfWidth);
// The shape grown by the given distance (shrunk when negative).
Shape Grow(Shape shape, float distance);
// The shape turned by angle degrees about a point.
Shape Turn(Shape shape, glm::vec2 about, float angle);

}  // namespace icons
