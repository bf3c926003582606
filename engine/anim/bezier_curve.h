#pragma once
// Cubic bezier curves sampled into short straight pieces: the points of a path
// (anchor, handle, handle, anchor, …) and the distance along it at each sample.
// Header-only, so the content tools lay out tracks exactly as the game moves on them.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

struct BezierSample {
  glm::vec3 position{0.0f};
  float distance = 0.0f;  // along the path from its first point
};

inline glm::vec3 CubicBezierPoint(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                                  float t) {
  const float u = 1.0f - t;
  return u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
}

// Whether the points make whole segments: 3 per segment and the first anchor.
inline bool IsBezierPath(const std::vector<glm::vec3>& points) { return points.size() >= 4 && points.size() % 3 == 1; }

// The samples of a path of whole segments, samplesPerSegment pieces each; empty otherwise.
inline std::vector<BezierSample> SampleBezierPath(const std::vector<glm::vec3>& points, int samplesPerSegment) {
  std::vector<BezierSample> samples;
  if (!IsBezierPath(points) || samplesPerSegment < 1) return samples;
  samples.push_back({points.front(), 0.0f});
  for (size_t first = 0; first + 3 < points.size(); first += 3) {
    for (int step = 1; step <= samplesPerSegment; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(samplesPerSegment);
      const glm::vec3 p = CubicBezierPoint(points[first], points[first + 1], points[first + 2], points[first + 3], t);
      samples.push_back({p, samples.back().distance + glm::distance(samples.back().position, p)});
    }
  }
  return samples;
}

}  // namespace engine
