/*
 * Builds each shape as a function that captures its arguments by value and returns the signed
 * distance at a point. The combining functions wrap other shapes and change either the point
 * passed in or the distance that comes back, so a nested shape is worked out anew for each sample.
 * Box and Turn rotate the sample backwards instead of rotating the shape.
 */
#include "tools/icons/sdf.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

namespace icons {
namespace {

glm::vec2 Rotate(glm::vec2 p, float degrees) {
  const float a = glm::radians(degrees);
  const float c = std::cos(a), s = std::sin(a);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

}  // namespace

Shape Circle(glm::vec2 centre, float radius) {
  return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Shape Ellipse(glm::vec2 centre, glm::vec2 half) {
  return [=](glm::vec2 p) {
    const glm::vec2 q = (p - centre) / half;
    // Unless the half axes are equal, this is exact only along the shorter one. Growing halves 0.1
    // and 0.22 by 0.025 scales both by 1.25, to 0.125 and 0.275, so a border is wider at the long
    // ends.
    return (glm::length(q) - 1.0f) * std::min(half.x, half.y);
  };
}

Shape Box(glm::vec2 centre, glm::vec2 half, float angle, float radius) {
  return [=](glm::vec2 p) {
    const glm::vec2 local = Rotate(p - centre, -angle);
    // The box is shrunk by the radius here and grown back at the end, which rounds the corners but
    // keeps the outer size.
    const glm::vec2 q = glm::abs(local) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Shape Capsule(glm::vec2 a, glm::vec2 b, float radius) {
  return [=](glm::vec2 p) {
    const glm::vec2 pa = p - a, ba = b - a;
    // The clamp keeps the nearest point between the ends. a and b must differ, or this divides by
    // zero.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
  };
}

Shape Polygon(std::vector<glm::vec2> points) {
  return [points = std::move(points)](glm::vec2 p) {
    float nearest = glm::dot(p - points[0], p - points[0]);
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const glm::vec2 e = points[j] - points[i], w = p - points[i];
      const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      nearest = std::min(nearest, glm::dot(b, b));
      const bool up = p.y >= points[i].y, down = p.y < points[j].y;
      const bool left = e.x * w.y > e.y * w.x;
      // Each edge that a sideways ray crosses flips the state; the uneven comparisons with y count
      // a shared corner once.
      if ((up && down && left) || (!up && !down && !left)) inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(nearest);
  };
}

Shape Union(std::vector<Shape> shapes) {
  return [shapes = std::move(shapes)](glm::vec2 p) {
    // An empty list keeps this huge distance, so it covers nothing.
    float d = std::numeric_limits<float>::max();
    for (const Shape& shape : shapes) d = std::min(d, shape(p));
    return d;
  };
}

Shape Cut(Shape a, Shape b) {
  return [=](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

Shape Both(Shape a, Shape b) {
  return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Shape Outline(Shape shape, float halfWidth) {
  return [=](glm::vec2 p) { return std::abs(shape(p)) - halfWidth; };
}

Shape Grow(Shape shape, float distance) {
  return [=](glm::vec2 p) { return shape(p) - distance; };
}

Shape Turn(Shape shape, glm::vec2 about, float angle) {
  return [=](glm::vec2 p) { return shape(about + Rotate(p - about, -angle)); };
}

}  // namespace icons
