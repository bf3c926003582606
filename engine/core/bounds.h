#pragma once
// An axis-aligned box in world or local space: a renderer's or a collider's extent.
#include <algorithm>
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vector_relational.hpp>
#include <limits>
#include <utility>

namespace engine {

struct Bounds {
  glm::vec3 min{std::numeric_limits<float>::max()};
  glm::vec3 max{std::numeric_limits<float>::lowest()};

  // A box that holds nothing yet: Encapsulate grows it from the first point.
  static Bounds Empty() { return {}; }
  bool empty() const { return min.x > max.x; }
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return empty() ? glm::vec3(0.0f) : max - min; }
  glm::vec3 extents() const { return size() * 0.5f; }

  void Encapsulate(const glm::vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  bool Contains(const glm::vec3& point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
  }
  void Encapsulate(const Bounds& other) {
    if (other.empty()) return;
    Encapsulate(other.min);
    Encapsulate(other.max);
  }
  // Whether the straight segment from a to b passes through the box (slab test).
  bool IntersectsSegment(const glm::vec3& a, const glm::vec3& b) const {
    if (empty()) return false;
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
      const float delta = b[axis] - a[axis];
      if (delta == 0.0f) {
        if (a[axis] < min[axis] || a[axis] > max[axis]) return false;
        continue;
      }
      float t0 = (min[axis] - a[axis]) / delta, t1 = (max[axis] - a[axis]) / delta;
      if (t0 > t1) std::swap(t0, t1);
      enter = std::max(enter, t0);
      leave = std::min(leave, t1);
      if (enter > leave) return false;
    }
    return true;
  }
  // The box around this one's eight corners after a transform.
  Bounds Transformed(const glm::mat4& matrix) const {
    Bounds result;
    if (empty()) return result;
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 local{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
      result.Encapsulate(glm::vec3(matrix * glm::vec4(local, 1.0f)));
    }
    return result;
  }
};

}  // namespace engine
