/*
 * Keeps one framebuffer, made of a color and a depth-stencil renderbuffer, and rebuilds it when
 * Begin is given a new size. A frame calls Begin, draws, then calls PresentToWindow to copy the
 * color to framebuffer 0. Read copies the same color into an Image, so it must run before the next
 * frame is drawn over it. The GL context must be current for each of these, the destructor
 * included.
 */
#include "engine/render/gl_frame_target.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

GlFrameTarget::~GlFrameTarget() { Free(); }

void GlFrameTarget::Free() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names and size let Free run again harmlessly; Begin relies on this on first use, when
  // nothing exists yet.
  framebuffer_ = color_ = depth_ = 0;
  size_ = {0, 0};
}

void GlFrameTarget::Begin(glm::ivec2 size) {
  if (size != size_ || !framebuffer_) {
    Free();
    size_ = size;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::Error("render: the frame buffer of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                 " is incomplete");
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size.x, size.y);
}

void GlFrameTarget::PresentToWindow() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Source and destination rectangles are equal, so pixels are copied one to one without scaling.
  // Depth and stencil stay behind.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image GlFrameTarget::Read() const {
  if (!framebuffer_) return {};
  Image image(size_.x, size_.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL reads bottom row first; images keep the top row first.
  const size_t row = static_cast<size_t>(size_.x) * 4;
  // Swaps rows from the outside in; with 5 rows, 0 trades with 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < size_.y / 2; ++y) {
    std::swap_ranges(image.Pixel(0, y), image.Pixel(0, y) + row, image.Pixel(0, size_.y - 1 - y));
  }
  return image;
}

}  // namespace engine
