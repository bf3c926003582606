/*
 * Turns rest poses into patch poses, one record out for each record in, so slots keep their order
 * and an empty one becomes a default record.
 */
#include "tools/bake/layout_converter.h"

#include <glm/gtc/quaternion.hpp>

#include "game/cleaning/dummy_bush.h"

namespace bake {
namespace {

glm::dquat FaceUp(const glm::dquat& rotation) {
  const glm::dquat unit = glm::normalize(rotation);
  if ((unit * glm::dvec3(0.0, 1.0, 0.0)).y >= 0.0) return unit;
  // Standing on the right, the half turn acts first, about the box's own x axis: local up (0, 1,
  // 0) becomes (0, -1, 0), so a world up of y = -1 ends at y = 1.
  return unit * glm::angleAxis(glm::pi<double>(), glm::dvec3(1.0, 0.0, 0.0));
}

}  // namespace

washday::DayLayoutRecord LayoutConverter::Convert(const washday::PoseRecord& dummy) {
  if (dummy.empty()) return {};
  const double scale = washday::DummyBush::kBakerScale;
  const glm::dquat rotation = FaceUp(dummy.rotation);
  const glm::dvec3 up = rotation * glm::dvec3(0.0, 1.0, 0.0);
  // Needs the up axis after FaceUp; the old one would lead to the top face of a turned box.
  const glm::dvec3 underside = dummy.position - up * (washday::DummyBush::kThickness * scale * 0.5);
  const double width = washday::DummyBush::Width(dummy.type) * scale;
  return {{dummy.type, underside, rotation}, glm::dvec3(width)};
}

std::vector<washday::DayLayoutRecord> LayoutConverter::Convert(std::span<const washday::PoseRecord> dummies) {
  std::vector<washday::DayLayoutRecord> records;
  records.reserve(dummies.size());
  for (const washday::PoseRecord& dummy : dummies) records.push_back(Convert(dummy));
  return records;
}

}  // namespace bake
