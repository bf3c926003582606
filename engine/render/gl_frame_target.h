#pragma once
// The off-screen picture every frame is drawn into, then copied to the window. It
// keeps the last frame readable after the window has swapped its buffers.
#include <GLES3/gl3.h>

#include <glm/ext/vector_int2.hpp>

#include "engine/render/image.h"

namespace engine {

class GlFrameTarget {
 public:
  GlFrameTarget() = default;
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;
  ~GlFrameTarget();

  // Binds the target for drawing, first resizing it to size pixels if needed.
  void Begin(glm::ivec2 size);
  // Copies the picture to the window's back buffer.
  void PresentToWindow() const;
  // The last picture, top row first.
  Image Read() const;

 private:
  void Free();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0, 0};
};

}  // namespace engine
