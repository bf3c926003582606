/*
 * Keeps a greyscale image of the ground's brightness, filled with a weathered pattern and raised
 * towards white by each Clean. World positions go through TexelOf for both writing and reading, so
 * the two agree on which texel lies where. Brightness only goes up, and the image's version tells
 * when the pixels have changed.
 */
#include "game/cleaning/clean_mask.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace washday {
namespace {

constexpr float kSoftEdge = 0.35f;  // the share of a cleaned disc's radius that fades out

// A fixed pattern of faint blotches, the same for every day of the same size.
float Weathering(int x, int y) {
  const float wave = std::sin(static_cast<float>(x) * 0.37f + std::sin(static_cast<float>(y) * 0.23f) * 2.0f) *
                     std::cos(static_cast<float>(y) * 0.29f - static_cast<float>(x) * 0.11f);
  // The wave lies between -1 and 1, so the result runs from 0.8 to 0.89, clearly below the 1 of
  // washed ground.
  return CleanMask::WEATHERED + (1.0f - CleanMask::WEATHERED) * 0.45f * (wave + 1.0f) * 0.5f;
}

uint8_t Byte(float brightness) { return static_cast<uint8_t>(std::lround(std::clamp(brightness, 0.0f, 1.0f) * 255)); }

int Side(float units) {
  // A side of 10 units gets 40 texels; one of 100 would need 400 and is held at 256, which makes
  // its texels coarser.
  return std::clamp(static_cast<int>(std::ceil(units * CleanMask::TEXELS_PER_UNIT)), 1, CleanMask::MAX_SIDE);
}

}  // namespace

// The lower bound on the size keeps TexelOf from dividing by zero. The image is sized from size_,
// so size_ has to stay declared before image_.
CleanMask::CleanMask(glm::vec2 center, glm::vec2 size)
    : center_(center),
      size_(glm::max(size, glm::vec2(0.01f))),
      image_(std::make_shared<engine::Image>(Side(size_.x), Side(size_.y))) {
  for (int y = 0; y < image_->height; ++y) {
    for (int x = 0; x < image_->width; ++x) {
      uint8_t* p = image_->Pixel(x, y);
      p[0] = p[1] = p[2] = Byte(Weathering(x, y));
      p[3] = 255;
    }
  }
}

// The plane's texture runs along +x, and its top row lies at the far (+z) edge.
glm::vec2 CleanMask::TexelOf(const glm::vec3& position) const {
  const float u = (position.x - center_.x) / size_.x + 0.5f;
  const float t = 0.5f - (position.z - center_.y) / size_.y;
  return {u * static_cast<float>(image_->width), t * static_cast<float>(image_->height)};
}

void CleanMask::Clean(const glm::vec3& position, float radius) {
  const glm::vec2 centre = TexelOf(position);
  // The radius in texels, by the scale along x: 1 unit on a 10 unit wide mask is 4 texels. The
  // minimum of half a texel keeps a tiny radius from shrinking the disc to nothing.
  const float texels = std::max(radius * static_cast<float>(image_->width) / size_.x, 0.5f);
  // The box is cut to the image; for a disc wholly outside, the ranges come out empty and nothing
  // is touched.
  const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - texels)));
  const int x1 = std::min(image_->width - 1, static_cast<int>(std::ceil(centre.x + texels)));
  const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - texels)));
  const int y1 = std::min(image_->height - 1, static_cast<int>(std::ceil(centre.y + texels)));
  bool changed = false;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float distance =
          std::hypot(static_cast<float>(x) + 0.5f - centre.x, static_cast<float>(y) + 0.5f - centre.y);
      // Full strength up to 65% of the radius, then falling to 0 at the rim: with 4 texels, solid
      // out to 2.6.
      const float reach = std::clamp((texels - distance) / (texels * kSoftEdge), 0.0f, 1.0f);
      if (reach <= 0.0f) continue;
      uint8_t* p = image_->Pixel(x, y);
      // Closes that share of the gap to white: 0.8 with a reach of 0.5 becomes 0.9. The max keeps
      // rounding from darkening a texel, and overlapping discs add up.
      const uint8_t lifted = std::max(p[0], Byte(static_cast<float>(p[0]) / 255.0f + (1.0f - p[0] / 255.0f) * reach));
      changed |= lifted != p[0];
      p[0] = p[1] = p[2] = lifted;
    }
  }
  // Left alone when no texel rose, so washing ground that is already white does not mark the image
  // as new.
  if (changed) ++image_->version;
}

float CleanMask::BrightnessAt(const glm::vec3& position) const {
  const glm::vec2 texel = TexelOf(position);
  const int x = std::clamp(static_cast<int>(std::floor(texel.x)), 0, image_->width - 1);
  const int y = std::clamp(static_cast<int>(std::floor(texel.y)), 0, image_->height - 1);
  return static_cast<float>(image_->Pixel(x, y)[0]) / 255.0f;
}

}  // namespace washday
