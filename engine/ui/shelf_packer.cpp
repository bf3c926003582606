/*
 * Fills one shelf from left to right and starts the next below its tallest rectangle; gaps over
 * shorter neighbours stay unused until Reset.
 */
#include "engine/ui/shelf_packer.h"

#include <algorithm>

namespace engine {

std::optional<glm::ivec2> ShelfPacker::Place(int width, int height) {
  if (width > width_) return std::nullopt;
  if (cursorX_ + width > width_) {
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
    cursorX_ = 0;
  }
  if (shelfY_ + height > height_) return std::nullopt;
  const glm::ivec2 corner{cursorX_, shelfY_};
  cursorX_ += width;
  // Rectangles 10 and 16 high on one shelf put the next shelf 16 lower.
  shelfHeight_ = std::max(shelfHeight_, height);
  return corner;
}

void ShelfPacker::Resize(int width, int height) {
  width_ = std::max(width_, width);
  height_ = std::max(height_, height);
}

void ShelfPacker::Reset() {
  shelfY_ = 0;
  shelfHeight_ = 0;
  cursorX_ = 0;
}

}  // namespace engine
