#include "tools/bake/ground_scatter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "tools/bake/bake_error.h"

namespace bake {
namespace {

constexpr float kRadiusPerSpacing = 0.6f;  // neighbouring circles overlap, so no seams show
constexpr float kRowStep = 0.866f;         // rows of a staggered grid, for equal distances
constexpr float kHeights[] = {0.4f, 0.9f, 1.4f};

}  // namespace

ScatterPlan GroundScatter::Plan(const GroundBounds& ground, const std::vector<KeepOut>& keepOuts, const DayDirt& dirt) {
  const glm::vec2 size = ground.max - ground.min;
  const float perPatch = size.x * size.y / std::max(1.0f, static_cast<float>(dirt.bushes) / kPatchesPerCircle);
  const float spacing = std::clamp(std::sqrt(perPatch), kMinSpacing, kMaxSpacing);
  ScatterPlan plan;
  plan.radius = spacing * kRadiusPerSpacing;
  plan.points = Points(ground, keepOuts, spacing, plan.radius);
  if (plan.points.empty()) throw BakeError("no scatter circle fits on the ground of day " + std::to_string(dirt.day));

  // Consecutive labels of one kind in a circle's share make one call.
  const std::vector<int> labels = Labels(dirt);
  const size_t circles = plan.points.size();
  for (size_t circle = 0; circle < circles; ++circle) {
    const size_t begin = labels.size() * circle / circles, end = labels.size() * (circle + 1) / circles;
    for (size_t i = begin; i < end;) {
      size_t j = i;
      while (j < end && labels[j] == labels[i]) ++j;
      const float height = kHeights[plan.calls.size() % std::size(kHeights)];
      plan.calls.push_back({static_cast<int>(circle), labels[i], static_cast<int>(j - i), plan.radius, height});
      i = j;
    }
  }
  return plan;
}

// Rows from the near edge (-z) to the far one, each row walked the other way than the one
// before, so that neighbouring circles in the list are neighbours on the ground.
std::vector<glm::vec2> GroundScatter::Points(const GroundBounds& ground, const std::vector<KeepOut>& keepOuts,
                                             float spacing, float radius) {
  const glm::vec2 low = ground.min + radius + kEdgeMargin, high = ground.max - radius - kEdgeMargin;
  std::vector<glm::vec2> points;
  int row = 0;
  for (float z = low.y; z <= high.y + 1e-4f; z += spacing * kRowStep, ++row) {
    std::vector<glm::vec2> line;
    for (float x = low.x + (row % 2 ? spacing * 0.5f : 0.0f); x <= high.x + 1e-4f; x += spacing) {
      const glm::vec2 point{x, z};
      // A circle may reach halfway into a station's room: the dirt thins out towards it.
      const auto blocked = [&](const KeepOut& k) { return glm::distance(point, k.at) < k.radius + radius * 0.5f; };
      if (std::none_of(keepOuts.begin(), keepOuts.end(), blocked)) line.push_back(point);
    }
    if (row % 2) std::reverse(line.begin(), line.end());
    points.insert(points.end(), line.begin(), line.end());
  }
  return points;
}

// The day's patches as kinds in the order they are handed out: tier by tier, the sizes
// of a tier taking turns while they last.
std::vector<int> GroundScatter::Labels(const DayDirt& dirt) {
  const size_t kinds = dirt.kinds.size();
  const size_t sizes = static_cast<size_t>(std::max(1, dirt.sizes));
  std::vector<int> left = dirt.counts;
  std::vector<int> labels;
  for (size_t tier = 0; tier < kinds; tier += sizes) {
    for (bool dealt = true; dealt;) {
      dealt = false;
      for (size_t k = tier; k < std::min(kinds, tier + sizes); ++k) {
        if (left[k] == 0) continue;
        labels.push_back(dirt.kinds[k]);
        --left[k];
        dealt = true;
      }
    }
  }
  return labels;
}

}  // namespace bake
