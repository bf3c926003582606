/*
 * Samples signed distance shapes at pixel centres and blends their colours onto a canvas that
 * starts fully transparent. FillBordered is two Fill calls, and ToImage converts the finished
 * canvas to 8-bit colour. Later calls cover earlier ones, so the order of the calls is part of the
 * picture.
 */
#include "tools/icons/painter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace icons {

Rgba Hex(const std::string& hex) {
  if (hex.size() != 7 && hex.size() != 9) throw std::invalid_argument("colour " + hex);
  const auto channel = [&](size_t at) {
    return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f;
  };
  return {channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.0f};
}

Painter::Painter(int size)
    : size_(size), pixels_(static_cast<size_t>(size) * static_cast<size_t>(size), {0, 0, 0, 0}) {}

void Painter::Fill(const Shape& shape, Rgba colour) {
  const float pixel = 1.0f / static_cast<float>(size_);
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      const glm::vec2 centre{(static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel};
      // A centre on the edge gets cover 0.5 and one half a pixel inside gets 1, before the
      // colour's alpha is applied.
      const float cover = std::clamp(0.5f - shape(centre) / pixel, 0.0f, 1.0f) * colour.a;
      if (cover <= 0.0f) continue;
      Rgba& p = pixels_[static_cast<size_t>(y) * static_cast<size_t>(size_) + static_cast<size_t>(x)];
      p = {colour.r * cover + p.r * (1.0f - cover), colour.g * cover + p.g * (1.0f - cover),
           colour.b * cover + p.b * (1.0f - cover), cover + p.a * (1.0f - cover)};
    }
  }
}

void Painter::FillBordered(const Shape& shape, Rgba fill, Rgba border, float width) {
  // Painted in the other order, the larger border shape would hide the fill.
  Fill(Grow(shape, width), border);
  Fill(shape, fill);
}

engine::Image Painter::ToImage() const {
  engine::Image image(size_, size_);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Rgba& p = pixels_[i];
    const float a = p.a;
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Premultiplied colour is divided by alpha again: half covered white, stored as 0.5 in all
    // four, becomes 255, 255, 255 with alpha 128. The test avoids dividing by zero on untouched
    // pixels.
    image.rgba[i * 4 + 0] = byte(a > 0.0f ? p.r / a : 0.0f);
    image.rgba[i * 4 + 1] = byte(a > 0.0f ? p.g / a : 0.0f);
    image.rgba[i * 4 + 2] = byte(a > 0.0f ? p.b / a : 0.0f);
    image.rgba[i * 4 + 3] = byte(a);
  }
  image.version = 1;
  return image;
}

}  // namespace icons
