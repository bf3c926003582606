#include "engine/ui/image_fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

glm::vec2 UvOf(const Rect2& rect, glm::vec2 p) {
  const glm::vec2 t = (p - rect.min) / rect.size();
  return {t.x, 1.0f - t.y};
}

FillQuad QuadOf(const Rect2& rect, const std::array<glm::vec2, 4>& corners) {
  FillQuad quad{corners, {}};
  for (size_t i = 0; i < 4; ++i) quad.uvs[i] = UvOf(rect, corners[i]);
  return quad;
}

FillQuad BoxOf(const Rect2& rect, const Rect2& box) {
  return QuadOf(rect, {glm::vec2{box.min.x, box.max.y}, box.max, glm::vec2{box.max.x, box.min.y}, box.min});
}

// The filled part of a horizontal or vertical fill along one axis.
FillQuad LinearFill(const Rect2& rect, int axis, bool fromMax, float amount) {
  Rect2 box = rect;
  const float length = rect.size()[axis] * amount;
  if (fromMax) box.min[axis] = rect.max[axis] - length;
  else box.max[axis] = rect.min[axis] + length;
  return BoxOf(rect, box);
}

// Where a ray from the centre at an angle leaves the rectangle.
glm::vec2 BoundaryPoint(const Rect2& rect, float angle) {
  const glm::vec2 half = rect.size() * 0.5f;
  const glm::vec2 direction{std::cos(angle), std::sin(angle)};
  const float toSide = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : INFINITY;
  const float toTop = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : INFINITY;
  return rect.center() + direction * std::min(toSide, toTop);
}

// A fan from the centre over the swept angle, with a point at every corner it passes so
// that each triangle stays inside the rectangle.
std::vector<FillQuad> RadialFill(const Rect2& rect, int origin, bool clockwise, float amount) {
  const float start = (static_cast<float>(((origin % 4) + 4) % 4) - 1.0f) * kTurn / 4.0f;  // bottom, right, top, left
  const float direction = clockwise ? -1.0f : 1.0f;  // clockwise on a y-up screen turns the angle down
  const float sweep = amount * kTurn;
  std::vector<float> offsets{0.0f, sweep};
  const glm::vec2 half = rect.size() * 0.5f;
  for (const glm::vec2 corner : {glm::vec2{half.x, half.y}, glm::vec2{-half.x, half.y}, glm::vec2{-half.x, -half.y},
                                 glm::vec2{half.x, -half.y}}) {
    const float offset = std::fmod((std::atan2(corner.y, corner.x) - start) * direction + 2.0f * kTurn, kTurn);
    if (offset > 0.0f && offset < sweep) offsets.push_back(offset);
  }
  std::sort(offsets.begin(), offsets.end());
  std::vector<FillQuad> quads;
  const glm::vec2 center = rect.center();
  for (size_t i = 0; i + 1 < offsets.size(); ++i) {
    const glm::vec2 a = BoundaryPoint(rect, start + direction * offsets[i]);
    const glm::vec2 b = BoundaryPoint(rect, start + direction * offsets[i + 1]);
    quads.push_back(QuadOf(rect, {center, a, b, b}));
  }
  return quads;
}

}  // namespace

std::vector<FillQuad> FillQuads(const Rect2& rect, const FillSettings& fill) {
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (rect.size().x <= 0.0f || rect.size().y <= 0.0f) return {};
  if (fill.method != FillMethod::None && amount <= 0.0f) return {};
  switch (fill.method) {
    case FillMethod::None:
      return {BoxOf(rect, rect)};
    case FillMethod::Horizontal:
      return {LinearFill(rect, 0, fill.origin == 1, amount)};
    case FillMethod::Vertical:
      return {LinearFill(rect, 1, fill.origin == 1, amount)};
    case FillMethod::Radial360:
      return RadialFill(rect, fill.origin, fill.clockwise, amount);
  }
  return {};
}

}  // namespace engine
