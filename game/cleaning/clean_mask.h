#pragma once
// The brightness of a day's ground as a small texture: a little weathered everywhere
// at first, full where a patch has been washed off, so the washed ground reads clean.
// It covers a rectangle of the ground plane; the ground's material multiplies it in.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/render/image.h"

namespace washday {

class CleanMask {
 public:
  static constexpr float TEXELS_PER_UNIT = 4.0f;
  static constexpr int MAX_SIDE = 256;
  static constexpr float WEATHERED = 0.8f;  // the darkest unwashed brightness; washed ground is 1

  // A mask over the rectangle of the given centre and size on the ground (x, z).
  CleanMask(glm::vec2 center, glm::vec2 size);

  // Brightens a disc of the given radius around a world position to full, with a soft edge.
  void Clean(const glm::vec3& position, float radius);
  // The brightness at a world position, 0..1; outside the rectangle, the nearest edge's.
  float BrightnessAt(const glm::vec3& position) const;

  const std::shared_ptr<engine::Image>& image() const { return image_; }

 private:
  glm::vec2 TexelOf(const glm::vec3& position) const;

  glm::vec2 center_;
  glm::vec2 size_;
  std::shared_ptr<engine::Image> image_;
};

}  // namespace washday
