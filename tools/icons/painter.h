#pragma once
// A square picture painted shape by shape, each edge smoothed over one pixel, and
// handed out as the engine's image.
#include <string>

#include "engine/render/image.h"
#include "tools/icons/sdf.h"

namespace icons {

struct Rgba {
  float r, g, b, a;
};
// "#RRGGBB" or "#RRGGBBAA".
Rgba Hex(const std::string& hex);

class Painter {
 public:
  explicit Painter(int size);
  // Lays the colour over what is there, where the shape is.
  void Fill(const Shape& shape, Rgba colour);
  // The shape with a border of the given width around it: the border first, then the fill.
  void FillBordered(const Shape& shape, Rgba fill, Rgba border, float width);
  engine::Image ToImage() const;

 private:
  int size_;
  std::vector<Rgba> pixels_;  // premultiplied, top row first
};

}  // namespace icons
