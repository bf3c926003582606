#pragma once
// The size in pixels of what frames are drawn into: the window's drawable, set by the
// window system, or the portrait default in headless runs. Cameras and the UI layout
// are sized from it; pointer input keeps its own screen size.
#include <glm/ext/vector_int2.hpp>

namespace engine {

class RenderTarget {
 public:
  static RenderTarget& Instance();

  glm::ivec2 size() const { return size_; }
  void SetSize(glm::ivec2 size) { size_ = size; }
  void Reset() { *this = RenderTarget(); }

 private:
  glm::ivec2 size_{540, 960};
};

}  // namespace engine
