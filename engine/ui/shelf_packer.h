#pragma once
// Places rectangles in an image row by row ("shelves"), for glyph atlases.
#include <glm/ext/vector_int2.hpp>
#include <optional>

namespace engine {

class ShelfPacker {
 public:
  ShelfPacker(int width, int height) : width_(width), height_(height) {}

  // The top-left corner for a rectangle of this size, or nothing when it does not fit.
  std::optional<glm::ivec2> Place(int width, int height);
  // Makes more room: the rectangles placed so far keep their places.
  void Resize(int width, int height);
  // Forgets every placed rectangle.
  void Reset();

 private:
  int width_;
  int height_;
  int shelfY_ = 0;       // top of the shelf being filled
  int shelfHeight_ = 0;  // tallest rectangle on it
  int cursorX_ = 0;      // where the next rectangle on it goes
};

}  // namespace engine
