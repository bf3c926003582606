#pragma once
// The geometry of a partly filled image (a gauge, a radial timer): the pieces of
// its rectangle that the fill amount covers.
#include <array>
#include <vector>

#include "engine/data/field_codec.h"
#include "engine/ui/rect2.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<FillMethod> {
  static constexpr std::array<const char*, 4> names{"None", "Horizontal", "Vertical", "Radial360"};
};

struct FillSettings {
  FillMethod method = FillMethod::None;
  float amount = 1.0f;  // 0 … 1; values outside are clamped
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int origin = 0;
  bool clockwise = true;  // Radial360 only
};

// One convex piece and the texture coordinates of its corners (0, 0 at the image's
// top-left). Boxes go clockwise on screen from the top-left; fan triangles repeat their
// last corner.
struct FillQuad {
  std::array<glm::vec2, 4> positions;
  std::array<glm::vec2, 4> uvs;
};

// The pieces covering the filled part of rect (y up); none at amount 0.
std::vector<FillQuad> FillQuads(const Rect2& rect, const FillSettings& fill);

}  // namespace engine
